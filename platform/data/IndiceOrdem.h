#pragma once
// The order of a dataset's records by IndexFieldNames: field names separated
// by ";", each ascending or, followed by ":D", descending (":A" is ascending).
// Texts sort alphabetically without regard to case or accents first
// (ComparaTextoOrdem); nulls come first; records with equal keys keep their order.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

struct TRegistro;

class TIndiceOrdem {
public:
  using TProcuraSlot = std::function<std::optional<int>(std::string_view Nome)>;

  TIndiceOrdem() = default;
  // Raises EDatabaseError on an unknown field.
  TIndiceOrdem(std::string_view IndexFieldNames, const TProcuraSlot& ProcuraSlot);

  void Ordena(std::vector<TRegistro*>& Registros) const;
  // Where a record goes in records already in this order: after its equals.
  size_t Posicao(const std::vector<TRegistro*>& Registros, const TRegistro& Registro) const;
  // Whether the record at Posicao still fits between its neighbours.
  bool NoLugar(const std::vector<TRegistro*>& Registros, size_t Posicao) const;

private:
  struct TChave {
    int Slot;
    bool Descendente;
  };
  int Compara(const TRegistro& A, const TRegistro& B) const;

  std::vector<TChave> FChaves;
};
