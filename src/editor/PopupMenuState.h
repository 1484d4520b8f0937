#pragma once

// Shown and enabled states of the canvas popup menu's items (PopupMenuObjeto),
// named after the items.
struct PopupMenuState {
    struct Item {
        bool visible = false;
        bool enabled = false;
    };
    Item Borrar1;          // "Borrar"
    Item Copiar1;          // "Copiar"
    Item Pegar1;           // "Pegar"
    Item CambiarIcono1;    // "Cambiar Icono"
    Item TraeralFrente1;   // "Traer al Frente"
    Item Mo1;              // "Mover Arriba (Ctrl + Up)"
    Item MoverAbajo1;      // "Mover Abajo (Ctrl + Down)"
    Item MoverIzquierda1;  // "Mover Izquierda (Ctrl + Izq.)"
    Item MoverDerecha1;    // "Mover Derecha (Ctrl + Der.)"
};
