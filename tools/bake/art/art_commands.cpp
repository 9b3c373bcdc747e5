/*
 * Declares the subcommands of the art tools and ties their options to the fields of a definition
 * struct. Parsing fills the struct and then runs the callback of the chosen subcommand, which
 * passes the struct to the function that does the work.
 */
#include "bake/art/art_commands.h"

#include "bake/art/art_baker.h"
#include "bake/art/contact_sheet.h"

#include <CLI/CLI.hpp>

#include <memory>

namespace wf::bake {

void AddArtCommands(CLI::App& app) {
    // Parsing happens after this function has returned, while the options keep references to these
    // fields. The callback's copy of the shared pointer keeps the struct alive until then, so
    // capturing it by reference would leave both dangling.
    auto bake = std::make_shared<ArtBakeDef>();
    CLI::App* art = app.add_subcommand("art", "Bake every sheet into sprite packs and their index");
    art->add_option("source", bake->Source, "The art folder")->required()->check(CLI::ExistingDirectory);
    art->add_option("-o,--output", bake->Output, "Where the packs go")->required();
    art->add_option("--cache", bake->Cache, "Where baked sprites are kept between runs")->required();
    art->callback([bake] { BakeArt(*bake); });

    auto contact = std::make_shared<ContactSheetDef>();
    CLI::App* preview = app.add_subcommand("preview", "Draw the sprites of some sheets, labelled, into a PNG");
    preview->add_option("sheets", contact->Sheets, "The sheets")->required()->check(CLI::ExistingFile);
    preview->add_option("-o,--output", contact->Output, "The PNG to write")->required();
    preview->add_option("--match", contact->Match, "Only sprites whose name has a match of this regular expression");
    // Values outside the range are refused during parsing, before the callback runs. An option
    // that is not given leaves the struct's own default in place.
    preview->add_option("--zoom", contact->Zoom, "Pixels to a design pixel")->check(CLI::Range(0.05, 8.0));
    preview->add_option("--width", contact->Width, "The picture's width")->check(CLI::Range(100, 8000));
    preview->add_option("--background", contact->Background, "A CSS colour");
    preview->callback([contact] { DrawContactSheet(*contact); });

    auto single = std::make_shared<SpriteExportDef>();
    CLI::App* sprite = app.add_subcommand("sprite", "Draw one sprite by itself into a PNG");
    sprite->add_option("sheet", single->Sheet, "The sheet that holds it")->required()->check(CLI::ExistingFile);
    sprite->add_option("name", single->Name, "The sprite's name")->required();
    sprite->add_option("-o,--output", single->Output, "The PNG to write")->required();
    sprite->callback([single] { ExportSprite(*single); });
}

} // namespace wf::bake
