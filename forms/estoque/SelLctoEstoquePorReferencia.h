#pragma once
// The stock entry typed by the supplier's reference: lines of reference,
// brand, group, attributes, prices and quantity kept in a list, each posted
// as an entry of the variant it matches.
class TComponent;

// Refused without the settings' default unit; the dialog shown modally.
void AbreSelLctoEstoquePorReferencia(TComponent* Dono);
