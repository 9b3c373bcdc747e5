// The store's facade on its own: prices and the names of products.
#include "monetize/iap/iap.h"
#include "platform/store/store_price.h"

#include <gmock/gmock.h>

namespace wf {
namespace {

TEST(StorePrice, KeepsItsOwnDecimalsAndGroupsOnlyWhenAskedTo) {
    struct Case {
        std::string_view text, plain, grouped, doubled;
    };
    // A price keeps as many decimals as its text had, also when multiplied: 1234567.5 twice is
    // 2469135.0. The grouped form rounds to a whole number instead of cutting, so 1.99 gives 2 and
    // 1234567.5 gives 1,234,568.
    for (const Case& c : {Case{"1.99", "1.99", "2", "3.98"}, Case{"12000", "12000", "12,000", "24000"},
                          Case{"1200", "1200", "1,200", "2400"}, Case{"0.00", "0.00", "0", "0.00"},
                          Case{"1234567.5", "1234567.5", "1,234,568", "2469135.0"}}) {
        const std::optional<StorePrice> price = StorePrice::Parse(c.text);
        ASSERT_TRUE(price) << c.text;
        EXPECT_EQ(price->ToString(), c.plain);
        EXPECT_EQ(price->ToGroupedWhole(), c.grouped);
        EXPECT_EQ(price->Times(2).ToString(), c.doubled);
    }
    // Parse takes plain digits with at most one point. Grouping commas and currency symbols make
    // it answer nothing instead of a partial number.
    for (const std::string_view bad : {"", ".", "1.2.3", "1,200", "$1"})
        EXPECT_FALSE(StorePrice::Parse(bad)) << bad;
}

TEST(IAPFacade, RemovesCurrencySymbolsButKeepsLettersAndInnerBlanks) {
    EXPECT_EQ(IAP::RemoveCurrencySymbols("₩1,200"), "1,200");
    // Only the symbol goes; the blank after it stays because it is now inside the text. Blanks at
    // the ends are trimmed, as the next case shows.
    EXPECT_EQ(IAP::RemoveCurrencySymbols("US$ 0.99"), "US 0.99");
    EXPECT_EQ(IAP::RemoveCurrencySymbols(" 2,50 € "), "2,50");
    EXPECT_EQ(IAP::RemoveCurrencySymbols("₫20.000"), "20.000");
    EXPECT_EQ(IAP::RemoveCurrencySymbols(""), "");
}

TEST(IAPFacade, WhileTheStoreIsDownAnswersADefaultSnapshotAndStartsNoPurchase) {
    const std::optional<ProductData> data = IAP::GetProductData(Sku("Coin_1000"));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetLocalPrice(), "0.00");
    EXPECT_EQ(data->ISOCurrencyCode, "USD");
    // The optional is filled even without a store, so the null Product is what tells this default
    // from a real product.
    EXPECT_EQ(data->Product, nullptr);
    bool shown = false;
    IAPCallback::OnShowLoading.Add([&] { shown = true; });
    IAP::PurchaseProduct(Sku("Coin_1000"));
    EXPECT_FALSE(shown);
}

} // namespace
} // namespace wf
