/*
 * Drives the text lookup, number writing and text components through a small sheet of its own,
 * laid over the shipped content. The fixture writes that sheet before a test's first lookup; a
 * test then picks a language, by preference, device or SelectLanguage, and reads back either a
 * string or the label of an object opened from inline YAML. The chosen language is state shared by
 * the lookups, the components and the fonts, so the order of opening, hiding and switching is what
 * many tests are about. The later tests also shape Japanese with real fonts and run the content
 * checks over faulty sheets.
 */
#include "dialogue/localization/Localization.h"

#include "dialogue/localization/CheckRichTextFont.h"
#include "dialogue/localization/LocalizedRichTextUI.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Checks.h"
#include "engine/core/Preferences.h"
#include "engine/desktop/PangoTypesetter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/text/Font.h"
#include "engine/text/JapaneseScript.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "flowchart/text/TextAnimator.h"
#include "framework/save/SaveManager.h"
#include "platform/local/LocalDevice.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Lexora {
namespace {

using namespace Engine;
using testing::HasSubstr;

// Gives the tests four texts with known gaps: T_Fish is complete and carries a POSE beside its
// languages, T_Left has a placeholder and a reference to T_Fish, T_Untranslated lacks Japanese and
// holds a bare line break in Spanish, and T_Loop refers to itself three times.
class Texts : public GameTest {
protected:
    Texts() {
        Write("Texts/Test.yaml", R"(
asset: TextSheet
texts:
  T_Fish: {en: fish, es: pez, ja: さかな, POSE: Wave}
  T_Left: {en: "{0} {%T_Fish} left", es: "quedan {0}", ja: "{0}"}
  T_Untranslated: {en: "one {%T_Fish}", es: "\n"}
  T_Loop: {en: "{%T_Loop}{%T_Loop}{%T_Loop}!"})");
    }

    /// Offers English and Japanese, but not Spanish.
    void DropSpanish() {
        // The shipped settings are kept whole and one key is appended, so fonts and language names
        // stay as they are. The numbers count the languages from 0, which leaves out 1, Spanish.
        Write("Localization.yaml",
              *Files::Read(BuildPaths::SourceRoot() / "content/Localization.yaml") + "supportedLanguages: [0, 2]\n");
    }

    // The label may sit on the object itself or below it, as in a button, whose text is a child.
    // The path must lead to an object that has one.
    static std::string TextAt(std::string_view path) { return At(path)->FindInChildren<Label>()->Text(); }
};

TEST_F(Texts, StartInTheSavedLanguageElseTheDevicesElseEnglish) {
    struct Case {
        std::string key, saved, locale, expected;
    };
    const std::string key(Localization::preferenceKey);
    // A saved "es" beats a Japanese device; the unknown "xx" gives way to the device; a French
    // device finds no French and gets English. The last two rows use an older key that holds a
    // language's name instead of its code: "Spanish" is understood, while "Klingon" leads to
    // English even though the device is Japanese.
    for (const Case& row : std::vector<Case>{{key, "es", "ja-JP", "pez"},
                                             {key, "xx", "ja-JP", "さかな"},
                                             {key, "", "fr-FR", "fish"},
                                             {"currentLanguage", "Spanish", "ja", "pez"},
                                             {"currentLanguage", "Klingon", "ja", "fish"}}) {
        // A fresh run per row keeps the language of the row before from deciding this one. Device
        // and preference have to be in place before Get, which already answers in the chosen
        // language.
        NewRun();
        Platform::Device::Install<Platform::LocalDevice>(row.locale);
        Preferences::SetString(row.key, row.saved);
        EXPECT_EQ(Localization::Get("T_Fish"), row.expected) << row.saved;
        // Whatever the old key held, known or not, it is gone once a text was looked up, so it
        // cannot override a later choice.
        EXPECT_FALSE(Preferences::HasKey("currentLanguage"));
    }
}

TEST_F(Texts, FillInTheirReferences) {
    Kestrune::SaveManager::SetPersistentVariable("Currency:Currency_0_coins", 7);
    Kestrune::SaveManager::SetGlobalVar("guest", "Pim");
    // Parameters count from 1 in a text: {$1} is "first", while {$0} and {$2} lie outside the
    // list. The eleven-digit number does not fit 32 bits and has to end as one more unknown name,
    // not as a wrapped index.
    const std::vector<std::string> parameters{"first"};
    // References are followed into the text they bring: {%T_Left} gives "{0} {%T_Fish} left" and
    // then "{0} fish left", with {0} left for a later format. A variable answers to its name and
    // to its id alike. Unknown names end up in square brackets, but what is not a well-formed
    // reference, such as a name with a space or a missing brace, stays as written.
    for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>>{
             {"{%T_Left} {%Nothing}", "{0} fish left [%Nothing]"},
             {"{$Currency:Currency_0_coins} {$2524331d-355e-45fb-aea2-fa92f610596f} {$No:Such}", "7 7 [$No:Such]"},
             {"{$guest} {$host}", "Pim [$host]"},
             {"{$1} {$2} {$0} {$99999999999}", "first [$2] [$0] [$99999999999]"},
             {"{%a b} {$} {$1x} {{%T_Fish}} {%", "{%a b} {$} {$1x} {fish} {%"}}) {
        EXPECT_EQ(Localization::SubstituteVariables(text, false, parameters), expected);
    }
    EXPECT_EQ(Localization::GetFormat("T_Left", 3), "3 fish left");
    EXPECT_EQ(Localization::Get("Nothing"), "[Nothing]");
    // POSE stands among the languages in the sheet but is read as a command. One that the text
    // does not have gives an empty result, not a bracketed key.
    EXPECT_EQ(Localization::GetCommand("T_Fish", "POSE"), "Wave");
    EXPECT_FALSE(Localization::GetCommand("T_Fish", "EMOTION"));
    // Each pass would turn one reference into three, then nine, then 27, so the substitution has
    // to give up by itself. The call returning at all is half of the test, the logged key the
    // other half.
    Localization::Get("T_Loop");
    EXPECT_TRUE(Logged("keeps bringing back {%T_Loop}"));
}

TEST_F(Texts, FallBackWhollyToEnglish) {
    Localization::Instance()->SelectLanguage("es");
    bool usedFallback = false;
    // The Spanish entry is a lone line break, which counts as no text. The reference inside has to
    // follow the fallback too: "one fish", not "one pez", or a sentence would mix two languages.
    EXPECT_EQ(Localization::Get("T_Untranslated", usedFallback), "one fish");
    EXPECT_TRUE(usedFallback);
}

TEST_F(Texts, WriteNumbersWithTheLanguagesMarks) {
    Localization::Instance()->SelectLanguage("es");
    // Number writes decimals just where there are some, so 4.0 becomes "4"; Fixed further down
    // keeps the asked count, so 1234.5 with two places becomes "1.234,50".
    EXPECT_EQ(Localization::Number(4.5F), "4,5");
    EXPECT_EQ(Localization::Number(4.0F), "4");
    EXPECT_EQ(Localization::Grouped(3000), "3.000");
    // The sign must not count as a digit when groups of three are formed from the right, and 999
    // is the largest number without a mark.
    EXPECT_EQ(Localization::Grouped(-1234567), "-1.234.567");
    EXPECT_EQ(Localization::Grouped(999), "999");
    EXPECT_EQ(Localization::Fixed(0.99, 2), "0,99");
    EXPECT_EQ(Localization::Fixed(1234.5, 2), "1.234,50");
    // Rounded to two places this is zero, and the minus sign has to go with the digits, or "-0,00"
    // would be shown.
    EXPECT_EQ(Localization::Fixed(-0.004, 2), "0,00");
    EXPECT_EQ(Localization::Fixed(-2.5, 1), "-2,5");
    EXPECT_EQ(Localization::Fixed(7.6, 0), "8");
    Localization::Instance()->SelectLanguage("ja");
    EXPECT_EQ(Localization::Number(4.5F), "4.5");
    EXPECT_EQ(Localization::Grouped(3000), "3,000");
    EXPECT_EQ(Localization::Fixed(1234.5, 2), "1,234.50");
}

TEST_F(Texts, BreakLongWordsButNoReferences) {
    // With a limit of 3 the seven kana come out in pieces of two, two and three. The reference is
    // eleven characters long and still stays whole, since a mark between its braces would spoil
    // the key. The plain spaces of the input do not survive.
    EXPECT_EQ(Localization::BreakWithInvisibleSpaces("あいうえおかき {%Long_Key} ab", 3),
              "あい\u200Bうえ\u200Bおかき{%Long_Key}\u200Bab");
}

TEST_F(Texts, AreRedrawnWhileShownAndWhenShownAgain) {
    // The parameter 2 fills {0} of T_Left. The second label asks for TopRight so that the test can
    // see LocalizedText put it back to TopLeft.
    Open(R"(
- {name: Button, use: Interface/GoldButton, components: {LocalizedText: {key: T_Left, parameters: [2]}}}
- {name: Right, components: {Label: {alignment: TopRight}, LocalizedText: {key: T_Fish}}})");
    EXPECT_EQ(At("Right")->Get<Label>()->Alignment(), TextAlignment::TopLeft);
    // A hidden LocalizedText does not hear of the switch: its label still says "fish" until it is
    // shown again and looks its text up anew.
    At("Right")->SetActive(false);
    Localization::Instance()->SelectLanguage("es");
    EXPECT_EQ(TextAt("Button"), "quedan 2");
    EXPECT_EQ(At("Right")->Get<Label>()->Text(), "fish");
    At("Right")->SetActive(true);
    EXPECT_EQ(TextAt("Right"), "pez");
}

TEST_F(Texts, InTheRoomFollowTheLanguageEvenWhileHidden) {
    Open("- {name: Sign, components: {Label: {}, LocalizedMeshText: {key: T_Fish}}}");
    // The sign has to live through a frame before it is hidden. Unlike LocalizedText above, it
    // then takes the new language while inactive.
    Frame();
    At("Sign")->SetActive(false);
    Localization::Instance()->SelectLanguage("es");
    EXPECT_EQ(At("Sign")->Get<Label>()->Text(), "pez");
}

TEST_F(Texts, InTheirWordsFontAreShownInEveryKindOfLabel) {
    // Three components look up a key and set text and font. The one on Note has no key: it only
    // dresses the label that it points to, which is why Note is missing from the first loop and
    // found through its child in the second.
    Open(R"(
- {name: Rich, components: {Label: {}, LocalizeOrvikRichText: {key: T_Fish}}}
- {name: Interface, components: {Label: {}, LocalizeOrvikRichTextUI: {key: T_Fish}}}
- {name: Room, components: {Label: {}, LocalizeOrvikMeshText: {key: T_Fish}}}
- {name: Note, components: {LocalizeOrvikTextFont: {text: Words}}, children: [{name: Words, components: {Label: {}}}]}
)");
    Frame();
    Localization::Instance()->SelectLanguage("es");
    for (const char* sign : {"Rich", "Interface", "Room"}) {
        EXPECT_EQ(TextAt(sign), "pez") << sign;
    }
    for (const char* sign : {"Rich", "Interface", "Room", "Note"}) {
        EXPECT_EQ(At(sign)->FindInChildren<Label>()->Font(), Localization::Instance()->CurrentRichTextFont) << sign;
    }
}

TEST_F(Texts, PutThePriceOfABuyButtonInPlaceOfTheirFirstValue) {
    // The price goes to the label named by costIAP, filled into {0} of T_Left. Without a price
    // "--" takes its place, so the sentence stays whole.
    Open("- {name: Buy, components: {IAPCustomTag_EditorHelper: {costIAP: Price, localizationKey: T_Left}}, children: "
         "[{name: Price, components: {Label: {}}}]}");
    EXPECT_EQ(TextAt("Buy"), "-- fish left") << "no store is open, so there is no price";
}

TEST_F(Texts, TheTitlePictureComesASecondAfterTheStartAndGoesWithoutOne) {
    Open(R"(
- {name: Title, components: {Image: {}, LocalizedTittle: {picture: ., Tittles: [Art/Interface/particles#spark]}}}
- {name: Untitled, components: {Image: {}, LocalizedTittle: {picture: .}}}
)");
    // 0.9 and then 0.2 more seconds fall on either side of the one-second mark. Until then both
    // images are untouched; afterwards the one without any pictures is switched off, as an image
    // without a sprite has nothing to show.
    Wait(0.9);
    EXPECT_FALSE(At("Title")->Get<Image>()->Sprite());
    EXPECT_TRUE(At("Untitled")->Get<Image>()->IsEnabled());
    Wait(0.2);
    EXPECT_EQ(At("Title")->Get<Image>()->Sprite(), Assets::Load<Sprite>("Art/Interface/particles#spark"));
    EXPECT_FALSE(At("Untitled")->Get<Image>()->IsEnabled());
}

TEST_F(Texts, TellWhichOfTheirCharactersAFontLacksEachOnceInOrder) {
    Typesetter::Install(MakePangoTypesetter());
    const Ref<Font> latin = Assets::Load<Font>("Fonts/Body");
    // さ occurs twice in the text and once in the answer, and the order is that of first
    // appearance. Latin letters, comma and space are in the font and stay out.
    EXPECT_EQ(CheckRichTextFont::FindMissingChars("fish さかな, さけ", *latin), "さかなけ");
    EXPECT_EQ(CheckRichTextFont::FindMissingChars("pez", *latin), "");
}

/// The Japanese characters of a text that the rounded kana face cannot draw itself, each once: they would come from
/// a stand-in face, and the line would read as two fonts.
std::string DrawnByAnotherFace(std::string_view text, const Typeface& face) {
    // One kana, shaped with the same face, tells which font id stands for the kana face. This
    // works as long as that face has あ itself.
    const RichText kana = RichText::Parse("あ", 20);
    const std::uint32_t kanaFont = Typesetter::Current().Shape(kana.letters, face).glyphs.at(0).id.font;
    const RichText parsed = RichText::Parse(text, 20);
    std::u32string strangers;
    for (const ShapedText::Glyph& glyph : Typesetter::Current().Shape(parsed.letters, face).glyphs) {
        // Glyphs and letters need not match one to one, so each glyph is traced back to its
        // letter. Glyph index 0 is a font's mark for a missing character; it counts as foreign
        // even when the font id is the right one.
        const char32_t code = parsed.letters[glyph.letter].code;
        if (JapaneseScript::IsJapanese(code) && (glyph.id.font != kanaFont || glyph.id.index == 0) &&
            strangers.find(code) == std::u32string::npos) {
            strangers += code;
        }
    }
    return Utf8::Encode(strangers);
}

TEST_F(Texts, InJapaneseAreAllDrawnByTheKanaFace) {
    Typesetter::Install(MakePangoTypesetter());
    // The counter-example comes first: if the helper could not find a foreign character here, the
    // empty results below would prove nothing.
    EXPECT_EQ(DrawnByAnotherFace("港の店、丂。", Typeface{}), "丂") << "a kanji that the face lacks is found";
    // Has to come before the texts are gathered, so that they are the Japanese ones.
    Localization::Instance()->SelectLanguage("ja");
    const std::string all = Localization::GetAllText();
    // Headings, buttons and numbers as well as the body: each style asks for a face of its own, and none of them may
    // draw Japanese in another hand than the rest.
    for (const char* style : {"Fonts/Title", "Fonts/Body", "Fonts/Light"}) {
        const Ref<Font> font = Assets::Load<Font>(style);
        ASSERT_TRUE(font) << style;
        EXPECT_EQ(DrawnByAnotherFace("見出し、ボタン", *font), "") << style;
        EXPECT_EQ(DrawnByAnotherFace(all, *font), "") << style;
    }
}

TEST_F(Texts, AreWrappedInTheirEffectsOnlyOnce) {
    // With textApply off the label keeps its own "Hi". The language switch makes the component
    // work on a label that it has wrapped before, and the tags must not be nested a second time.
    Open("- {name: Sign, components: {Label: {text: Hi}, LocalizedRichTextUI: {textApply: false, wave: true, fade: "
         "true}}}");
    Localization::Instance()->SelectLanguage("es");
    EXPECT_EQ(TextAt("Sign"), "<wave><fade>Hi</fade></wave>");
    EXPECT_TRUE(At("Sign")->Get<Flow::TextAnimator>());

    const auto sign = At("Sign")->Get<LocalizedRichTextUI>();
    // With both effects off, the next pass has to take the old tags away again and remove the
    // animator that it no longer needs.
    sign->wave = sign->fade = false;
    sign->OnLocalize();
    EXPECT_EQ(TextAt("Sign"), "Hi");
    EXPECT_FALSE(At("Sign")->Get<Flow::TextAnimator>());
}

TEST_F(Texts, TakeTheFontOfTheLanguageThatTheirTextCameFrom) {
    std::string written = *Files::Read(BuildPaths::SourceRoot() / "content/Localization.yaml");
    const std::string japanese = "languageOrig: 日本語, fontTTF: Fonts/Body, fontRichText: Fonts/Title}";
    // The replacement below relies on this exact wording. If the settings are reworded, the test
    // stops here with a clear failure, where replace would throw on a position of npos.
    ASSERT_NE(written.find(japanese), std::string::npos);
    // Japanese gets a rich text font that differs from the fallback's. Were they the same, the
    // test could not tell whose font a label took.
    written.replace(written.find(japanese), japanese.size(),
                    "languageOrig: 日本語, fontTTF: Fonts/Body, fontRichText: Fonts/Body}");
    Write("Localization.yaml", written);
    Open(R"(
- {name: Ours, components: {Label: {}, LocalizeOrvikRichText: {key: T_Fish}}}
- {name: Borrowed, components: {Label: {}, LocalizeOrvikRichTextUI: {key: T_Untranslated}}}
- {name: Plain, components: {Label: {}, LocalizeOrvikTextFont: {text: .}}})");
    Localization::Instance()->SelectLanguage("ja");
    At("Plain")->SetActive(false);
    At("Plain")->SetActive(true);
    const Ref<Localization> settings = Localization::Instance();
    ASSERT_NE(settings->CurrentRichTextFont, settings->FallbackRichTextFont);
    EXPECT_EQ(At("Ours")->Get<Label>()->Text(), "さかな");
    EXPECT_EQ(At("Ours")->Get<Label>()->Font(), settings->CurrentRichTextFont);
    // T_Untranslated has no Japanese, so its words come from English and the font must come from
    // there too, although Japanese is the current language.
    EXPECT_EQ(At("Borrowed")->Get<Label>()->Text(), "one fish");
    EXPECT_EQ(At("Borrowed")->Get<Label>()->Font(), settings->FallbackRichTextFont);
    EXPECT_EQ(At("Plain")->Get<Label>()->Font(), settings->CurrentRichTextFont);
}

TEST_F(Texts, TitlePicturesComeASecondAfterTheStart) {
    Open(R"(
- {name: Title, components: {Image: {}, LocalizedTittle: {picture: ., Tittles: [Art/Room/tables#blossom]}}}
- {name: Blank, components: {Image: {}, LocalizedTittle: {picture: ., Tittles: [~]}}})");
    // Unlike Untitled above, Blank does have a list of pictures, but its entry is null. The
    // outcome has to be the same: the image goes off after the second, not before.
    const auto image = [](std::string_view path) { return At(path)->Get<Image>(); };
    Wait(0.9);
    EXPECT_FALSE(image("Title")->Sprite());
    EXPECT_TRUE(image("Blank")->IsEnabled());
    Wait(0.2);
    EXPECT_TRUE(image("Title")->Sprite());
    EXPECT_FALSE(image("Blank")->IsEnabled());
}

TEST_F(Texts, AreChosenAmongTheSupportedLanguagesOnly) {
    // Settings and preference are written before anything asks for a text. The saved "es" is then
    // a language that is no longer offered, and English steps in.
    DropSpanish();
    Preferences::SetString(Localization::preferenceKey, "es");
    Open("- {name: Choice, use: Interface/Dropdown, components: {LanguageDropdown: {}}}");
    EXPECT_EQ(Localization::Get("T_Fish"), "fish");
    // The list holds what is offered, English and Japanese, so entry 1 is Japanese. Counted among
    // all languages it would be Spanish.
    At("Choice")->Get<Dropdown>()->SetValue(1);
    EXPECT_EQ(Preferences::GetString(Localization::preferenceKey), "ja");
}

TEST_F(Texts, AreCheckedWithTheContent) {
    // One mistake per entry: a key that another sheet has, a placeholder {1} where English has {0}
    // along with a reference to nowhere, and an unquoted comma, which ends the YAML value so that
    // "you" is read as a key of its own.
    Write("Texts/Wrong.yaml", R"(
asset: TextSheet
texts:
  T_Fish: {en: a, es: a, ja: a}
  T_Count: {en: "{0} {%T_Gone}", es: "{1}", ja: "{0}"}
  T_Comma: {en: Hello, you, es: a, ja: a})");
    Write("Sign.yaml", "components: {Label: {}, LocalizedText: {key: T_Typo}}");
    const std::string problems = Checks::Run().ToString();
    for (const char* expected : {"T_Fish is in Texts/Test already", "T_Untranslated has no text in Japanese",
                                 "T_Count has other placeholders in Spanish", "there is no text T_Gone",
                                 "'you' is no language", "Sign.yaml:1: there is no text T_Typo"}) {
        EXPECT_THAT(problems, HasSubstr(expected));
    }
}

} // namespace
} // namespace Lexora
