#pragma once

#include <QString>
#include <QStringList>
#include <map>

// What one control of the thermostat editor shows. The window's widgets mirror
// these states; the controller changes them.
struct ThermostatControl {
    bool visible = true;
    bool enabled = true;
    QString text;             // caption of a label or button, text of an edit
    QStringList items;        // items of a list
    int index = -1;           // chosen item of a list, position of the weight bar
    bool highlighted = false; // page entry of the current page (orange)
    bool error = false;       // a field whose text was refused when closing
    int top = -1;             // limits page: where a panel stands (136 or 344); -1 elsewhere

    bool operator==(const ThermostatControl&) const = default;
};

// The state of every control of the thermostat editor by its objectName, and
// which page panel stands in front.
class ThermostatEditorModel {
public:
    ThermostatEditorModel();

    // The control named `name`; throws std::out_of_range for a name the window lacks.
    ThermostatControl& operator[](const QString& name);
    const ThermostatControl& at(const QString& name) const;
    const std::map<QString, ThermostatControl>& controls() const { return controls_; }

    QString text(const QString& name) const { return at(name).text; }
    int index(const QString& name) const { return at(name).index; }
    bool visible(const QString& name) const { return at(name).visible; }
    void show(const QString& name, bool visible = true) { (*this)[name].visible = visible; }

    // The page panel in front: PanelGeneral, PanelModos, PanelModosInterno,
    // PanelLimites, PanelReguladorPID or PanelSensorTemperatura.
    QString frontPanel;

    // Every control name of the window.
    static const QStringList& names();

private:
    std::map<QString, ThermostatControl> controls_;
};
