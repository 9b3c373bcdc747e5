#!/usr/bin/env python3
"""Reads a binary object serialisation stream ([MS-NRBF]) from standard input and prints its root object as JSON.

It is written from the published format alone and shares nothing with the game's own reader, so that the tests can
check that the record files are what the format says and not merely what the game happens to read back. Objects
become {"$class": name, member: value, ...}, arrays become lists, references are resolved, and a reference to an
object that is still being built is printed as {"$ref": id}.
"""
import json
import struct
import sys

PRIMITIVES = {  # type code: struct format, or a reader of its own
    1: "?", 2: "B", 6: "d", 7: "h", 8: "i", 9: "q", 10: "b", 11: "f", 12: "q", 14: "H", 15: "I", 16: "Q",
}


class Stream:
    def __init__(self, data):
        self.data, self.at = data, 0
        self.objects, self.classes = {}, {}

    def take(self, count):
        if self.at + count > len(self.data):
            raise ValueError("the stream ends early")
        piece = self.data[self.at:self.at + count]
        self.at += count
        return piece

    def unpack(self, fmt):
        return struct.unpack("<" + fmt, self.take(struct.calcsize(fmt)))[0]

    def text(self):
        length, shift = 0, 0
        while True:
            byte = self.unpack("B")
            length |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                break
        return self.take(length).decode("utf-8")

    def primitive(self, code):
        if code == 13:  # DateTime: 62 bits of ticks and 2 of kind
            return self.unpack("q")
        if code in (5, 18):  # Decimal and String are length-prefixed text
            return self.text()
        if code == 3:
            return self.take(1).decode("utf-8")
        return self.unpack(PRIMITIVES[code])

    def class_info(self):
        object_id, name = self.unpack("i"), self.text()
        return object_id, name, [self.text() for _ in range(self.unpack("i"))]

    def member_types(self, count):
        kinds = [self.unpack("B") for _ in range(count)]
        details = []
        for kind in kinds:
            if kind in (0, 7):  # primitive, primitive array
                details.append(self.unpack("B"))
            elif kind == 3:  # system class
                details.append(self.text())
            elif kind == 4:  # class of a library
                details.append((self.text(), self.unpack("i")))
            else:
                details.append(None)
        return list(zip(kinds, details))

    def values(self, count, types):
        values = []
        while len(values) < count:
            kind, detail = types[len(values)] if types else (2, None)
            if kind == 0:
                values.append(self.primitive(detail))
                continue
            values.extend(self.record())
        return values

    def record(self):
        """One record: a list of the values that it stands for (nulls may stand for many)."""
        code = self.unpack("B")
        if code == 0:  # header
            self.take(16)
            return []
        if code == 12:  # library
            self.unpack("i")
            self.text()
            return []
        if code in (2, 3, 4, 5):  # class with or without member types
            object_id, name, members = self.class_info()
            types = self.member_types(len(members)) if code in (4, 5) else None
            if code in (3, 5):
                self.unpack("i")  # library id
            self.classes[object_id] = (name, members, types)
            return [self.instance(object_id, name, members, types)]
        if code == 1:  # a class seen before
            object_id, earlier = self.unpack("i"), self.unpack("i")
            name, members, types = self.classes[earlier]
            return [self.instance(object_id, name, members, types)]
        if code == 6:  # string
            object_id = self.unpack("i")
            self.objects[object_id] = self.text()
            return [self.objects[object_id]]
        if code == 8:  # boxed primitive
            return [self.primitive(self.unpack("B"))]
        if code == 9:
            return [Reference(self.unpack("i"))]
        if code == 10:
            return [None]
        if code == 13:
            return [None] * self.unpack("B")
        if code == 14:
            return [None] * self.unpack("i")
        if code == 15:  # array of primitives
            object_id, length, kind = self.unpack("i"), self.unpack("i"), self.unpack("B")
            self.objects[object_id] = [self.primitive(kind) for _ in range(length)]
            return [self.objects[object_id]]
        if code in (16, 17):  # array of objects or strings
            object_id, length = self.unpack("i"), self.unpack("i")
            self.objects[object_id] = self.values(length, None)
            return [self.objects[object_id]]
        if code == 7:  # general array
            object_id, shape, rank = self.unpack("i"), self.unpack("B"), self.unpack("i")
            lengths = [self.unpack("i") for _ in range(rank)]
            if shape in (3, 4, 5):
                self.take(4 * rank)
            (item_type,) = self.member_types(1)
            count = 1
            for length in lengths:
                count *= length
            self.objects[object_id] = self.values(count, [item_type] * count)
            return [self.objects[object_id]]
        raise ValueError(f"record type {code} at byte {self.at - 1}")

    def instance(self, object_id, name, members, types):
        instance = {"$class": name}
        self.objects[object_id] = instance
        for member, value in zip(members, self.values(len(members), types)):
            instance[member] = value
        return instance

    def read(self):
        root = None
        while True:
            if self.data[self.at] == 11:  # message end
                return root
            if self.data[self.at] == 0:
                self.take(1)
                root = self.unpack("i")
                self.take(12)
                continue
            self.record()


class Reference:
    def __init__(self, object_id):
        self.object_id = object_id


def resolve(value, objects, building):
    if isinstance(value, Reference):
        if value.object_id in building:
            return {"$ref": value.object_id}
        target = objects[value.object_id]
        return resolve(target, objects, building | {value.object_id}) if not isinstance(target, Reference) else None
    if isinstance(value, dict):
        return {key: resolve(item, objects, building) for key, item in value.items()}
    if isinstance(value, list):
        return [resolve(item, objects, building) for item in value]
    return value


def main():
    stream = Stream(sys.stdin.buffer.read())
    root = stream.read()
    print(json.dumps(resolve(Reference(root), stream.objects, set()), ensure_ascii=False))


if __name__ == "__main__":
    main()
