#include "chat/library/common/StringBuilderExtension.h"
#include "support/Throws.h"

#include <climits>
#include <cmath>

namespace qx::test {
namespace {

using Extension = StringBuilderExtension;

std::u16string Joined(const StringSlice::List& pieces) {
    std::u16string text;
    for (const StringSlice& piece : pieces)
        text += u"[" + piece.ToString() + u"]";
    return text;
}

} // namespace

TEST(ChatTextTest, WritesNumbers) {
    EXPECT_EQ(StringHelper::IntToStr(INT_MIN), u"-2147483648");
    EXPECT_EQ(StringHelper::UlongToStr(UINT64_MAX), u"18446744073709551615");
    const std::pair<float, std::u16string> floats[] = {{-0.0f, u"0"},
                                                       {0.5f, u"0.5"},
                                                       {-2.5f, u"-2.5"},
                                                       {300, u"300"},
                                                       {0.001f, u"0.001"},
                                                       {1.0f / 3, u"0.3333333"},
                                                       {1000000.5f, u"1000000"},
                                                       {1000001.5f, u"1000002"},
                                                       {1e10f, u"10000000000"},
                                                       {3e38f, u"3e+38"},
                                                       {NAN, u"NaN"},
                                                       {-INFINITY, u"-Infinity"},
                                                       {0x1p-149f, u"0." + std::u16string(44, u'0') + u"1401298"}};
    for (const auto& [number, text] : floats)
        EXPECT_EQ(StringHelper::FloatToStr(number), text) << number;
}

TEST(ChatTextTest, TheFastBuilderGrowsReplacesAndRenewsItsText) {
    StringFastBuilder builder(0);
    EXPECT_EQ(builder.ToString(), u"");
    EXPECT_TRUE(builder.IsEmpty());
    EXPECT_EQ(builder.Append(u"aaa").Append(-305).Append(true).ToString(), u"aaa-305True");
    EXPECT_EQ(builder.Capacity(), 19);
    EXPECT_EQ(builder.Replace(u"aa", u"aaaaaaaaaaaa").Replace(u"True", {}).ToString(), u"aaaaaaaaaaaaa-305");
    EXPECT_EQ(builder.Capacity(), 40);
    EXPECT_FAILS(builder.Replace(u"", u"x"), "must not be empty");
    builder.Set(u"é", 1, nullptr, "😀");
    EXPECT_EQ(builder.Append(builder.ToString()).ToString(), u"é1😀é1😀");
    EXPECT_THAT((std::vector{builder.IsModified(INT_MIN), builder.IsModified(1), builder.IsModified(1),
                             builder.IsModified("a"), builder.IsModified("a")}),
                testing::ElementsAre(false, true, false, true, false));
}

TEST(ChatTextTest, Formats) {
    StringBuilder sb = u"old";
    Extension::AppendFormatNoGC(sb, u"{0}-{1} {2} {3} {4} {1}", nullptr, 7, -2.9, 1.0f / 3, 1e12 + 0.5);
    EXPECT_EQ(sb, u"{0}-7 -2 0.3333333 1000000000000 7");
    Extension::AppendFormatNoGC_String_Int(sb, u"{1}{0}", u"a", 2);
    Extension::AppendFormat3StringSlice(sb, u"<{2}{0}{1}>", StringSlice(&sb, 1, 2), {}, StringSlice(u"c"));
    EXPECT_EQ(sb, u"2a<ca>");
    Extension::AppendFormatNoGCStringSlice(sb, u"{19}{20}", StringSlice::List(20, StringSlice(&sb, 0, 2)));
    EXPECT_EQ(sb, u"2a{20}");
    EXPECT_FAILS(Extension::AppendFormatNoGCStringSlice(sb, u"", StringSlice::List(21)), "at most 20");
    EXPECT_EQ(StringHelper::sbnum, 0);
}

TEST(ChatTextTest, SearchesAndReplaces) {
    StringBuilder sb = u"ab ab ab ab";
    Extension::ReplaceNoGC(sb, u"ab", u"abab!", 1, 9);
    Extension::ReplaceNoGC(sb, u"", u"x");
    EXPECT_EQ(sb, u"ab abab! abab! ab");
    sb = u"Привет";
    Extension::ReplaceNoGC(sb, u"вет", sb);
    Extension::SubStringBuilder(sb, &sb, 1, 2);
    Extension::SubStringBuilder(sb, &sb, 10, 2);
    EXPECT_EQ(sb, u"риПриПривет");
    EXPECT_EQ(Extension::IndexOf(sb, u"пРи", 3, true), 5);
    EXPECT_EQ(Extension::IndexOf(sb, u'п', 0, false), -1);
    EXPECT_EQ(Extension::IndexOf(sb, u'п', 99, true), -1);
    EXPECT_EQ(Extension::LastIndexOf(sb, u"ри"), 6);
    EXPECT_EQ(Extension::LastIndexOf(sb, u""), -1);
}

TEST(ChatTextTest, SlicesSplitSearchAndParse) {
    EXPECT_EQ(Joined(StringSlice(u"a,b,,c").Split(u',', 10)), u"[a][b][][c]");
    EXPECT_EQ(Joined(StringSlice(u"a,b,").Split(u',', 10)), u"[a][b]");
    EXPECT_EQ(Joined(*StringSlice(u"a,b,c").SplitPoolList(u',', 2)), u"[a][b,c]");

    const StringSlice slice = StringSlice(u"c \u3000abcd", 1, 6).TrimStart();
    EXPECT_EQ(slice.IndexOf(u"c"), 2);
    EXPECT_EQ(slice.IndexOfAny(u"dx"), -1);
    EXPECT_TRUE(slice.OccursAt(u"bc", 4));
    EXPECT_FALSE(slice.OccursAt(u"cd", 5));
    EXPECT_EQ(slice.GetHashCode(), ((97 * 31 + 98) * 31 + 99) * 31);
    EXPECT_TRUE(slice.Equals(u"abc") && slice.Substring(3).Equals(nullptr));
    EXPECT_LT(StringSlice::Compare(slice.Substring(0, 2), slice), 0);

    const std::pair<std::u16string_view, int> numbers[] = {{u"x12.75", 12}, {u"1-05", -5}, {u"-", 0},
                                                           {u"7x", 0},      {u"", 0},      {u"-2147483648", INT_MIN}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(StringSlice(text).ToInt32(), number);
    EXPECT_FAILS(StringSlice(u"2147483648").ToInt32(), "does not fit");
}

TEST(ChatTextTest, PositionsOutsideASliceAreErrors) {
    StringBuilder sb = u"abcdef";
    const StringSlice slice(&sb, 2, 4);
    EXPECT_FAILS(slice[2], "outside");
    EXPECT_FAILS(slice[-1], "outside");
    EXPECT_FAILS(slice.Substring(1, INT_MAX), "outside");
    EXPECT_FAILS(slice.OccursAt(u"b", 1), "outside");
    EXPECT_FAILS(StringSlice(u"ab", 1, 3), "outside");
    sb.resize(3);
    EXPECT_FAILS(slice.ToString(), "outside");
}

TEST(ChatTextTest, PoolsHandBackEmptiedItemsAndKeepCount) {
    std::vector<StringHelper::Pooled> builders(101);
    for (auto& sb : builders)
        sb = StringHelper::PoolNew(u"text");
    const StringBuilder* first = builders[0].get();
    for (auto& sb : builders)
        EXPECT_EQ(StringHelper::PoolRet(sb), u"text");
    StringHelper::PoolDel(builders[100]);
    EXPECT_EQ(StringHelper::sbnum, 0);
    const auto reused = StringHelper::PoolNew();
    EXPECT_TRUE(reused.get() == first && reused->empty());

    auto list = StringSlice(u"a,b").SplitPoolList(u',', 2);
    StringSlice::DelSliceList(list);
    EXPECT_TRUE(!list && StringSlice::PoolSliceList()->empty());
}

} // namespace qx::test
