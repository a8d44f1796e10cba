#include "choice_controls.h"

#include "choices.h"
#include "flowers.h"
#include "globals.h"
#include "names.h"
#include "petalix.h"
#include "pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

void FillNameList(const TFlowers& flowers, const std::string& nameForm, int quiz, int flowerList,
                  int askedFlower) {
    QComboBox* list = fPetalix->cobNames;
    list->clear();
    list->setCurrentIndex(-1);
    const std::vector<std::string> names =
        NameListEntries(flowers, nameForm, quiz, flowerList, askedFlower, fPetalix->Rng());
    QStringList entries;
    for (const std::string& name : names)
        entries << QString::fromStdString(name);
    list->addItems(entries);
    // Adding entries selects the first one; the player must choose for himself.
    list->setCurrentIndex(-1);
}

void PickSixFlowers(const TFlowers& flowers, const std::string& nameForm,
                    const std::string& picType, int quiz, int flowerList, int fixedFlower,
                    bool picturesWanted, bool namesWanted, std::array<int, 6>& choices) {
    choices.fill(-1);
    choices = PickSixChoices(flowers, quiz, flowerList, fixedFlower, fPetalix->Rng());
    for (size_t place = 0; place < choices.size(); ++place) {
        const TFlower& flower = flowers.at(static_cast<size_t>(choices[place]));
        if (picturesWanted) {
            fFlowers->imFlowers[place]->show();
            LoadPicture(fFlowers->imFlowers[place], PictureFile(flower.Name, picType));
        }
        const QString caption = QString::fromStdString(
            ChoiceCaption(flower, nameForm, namesWanted, static_cast<int>(place)));
        if (namesWanted && (quiz == 4 || quiz == 6) && !picturesWanted)
            fPetalix->cbFlowers[place]->setText(caption);
        fFlowers->cbFlowers[place]->setText(caption);
        fPetalix->cbFlowers[place]->setChecked(false);
        fFlowers->cbFlowers[place]->setChecked(false);
    }
}
