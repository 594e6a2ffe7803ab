#pragma once
// A dataset's filter expression: comparisons (= <> < > <= >=) of fields and
// literals joined by and, or, not and parentheses. Literals are texts in
// single quotes ('' for a quote) or numbers with "." as decimal point; a
// field name is a word or a name in brackets ([Data Emissao]). A text
// compared with = or <> may hold "*" for any run of characters. A literal
// compared with a field is read as that field's type (dates as 'dd/mm/yyyy').
// A comparison with a null value is false.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/data/FieldDef.h"

struct TRegistro;

struct TCampoFiltro {
  int Slot;
  TFieldType Tipo;
  int Size;
};

class TExpressaoFiltro {
public:
  using TProcuraCampo = std::function<std::optional<TCampoFiltro>(std::string_view Nome)>;

  // Raises EDatabaseError on a malformed expression or an unknown field.
  TExpressaoFiltro(std::string_view Texto, const TProcuraCampo& ProcuraCampo);
  ~TExpressaoFiltro();
  TExpressaoFiltro(TExpressaoFiltro&&) noexcept;
  TExpressaoFiltro& operator=(TExpressaoFiltro&&) noexcept;

  bool Avalia(const TRegistro& Registro) const;
  // Appends to Aceitos, in their order, the records of Registros not deleted that Avalia accepts.
  void Seleciona(const std::vector<TRegistro*>& Registros, std::vector<TRegistro*>& Aceitos) const;

  struct TPrograma;

private:
  std::unique_ptr<TPrograma> FPrograma;
};
