#pragma once
// The payment guides of the taxes a customer withheld from a service
// invoice: the GPS of the INSS, the DARF of the IRRF and the DARF of the
// PIS, COFINS and CSLL withheld together; their due date and the fields
// each guide carries.
#include <functional>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

namespace RegrasNotaServico {

// The default codes: GPS 2631 (retention on services), DARF 1708 (IRRF on
// services of a legal entity) and 5952 (PIS, COFINS and CSLL withheld
// together, Law 10.833/2003 art. 30).
inline constexpr const char* CodigoGps = "2631";
inline constexpr const char* CodigoDarfIrrf = "1708";
inline constexpr const char* CodigoDarfPisCofinsCsll = "5952";

// The due date of the three guides: the 20th of the month after the
// emission, or the last business day before it (the INSS withheld, Law
// 8.212/1991 art. 31; the IRRF, Law 11.196/2005 art. 70; the three
// contributions, Law 10.833/2003 art. 35).
TDateTime VencimentoGuiaRetencao(TDateTime Emissao, const std::function<bool(TDateTime)>& DiaUtil);

enum class TTipoGuia { Gps, DarfIrrf, DarfPisCofinsCsll };

// What the invoice gives the guides.
struct TNotaGuias {
  int CodigoNota = 0;
  TDateTime Emissao = 0;
  std::string NomeCliente, DocumentoCliente;  // the customer's CNPJ or CPF
  std::string NomeEmpresa, DocumentoEmpresa;
  std::string EnderecoEmpresa, BairroCepCidadeEmpresa;
  TDecimal ValorInss, ValorIrRetido, ValorPisCofinsCsll;
};

// A guide asked for: its kind, code and due date typed.
struct TPedidoGuia {
  TTipoGuia Tipo;
  std::string Codigo;
  std::string Vencimento;  // as typed, "dd/mm/yy"
};

// One guide's fields: the GPS's competence "mm/yyyy" and the DARF's
// assessment period, the month's last day "dd/mm/yy"; the observation's
// lines are joined by carriage returns.
struct TGuia {
  TTipoGuia Tipo;
  std::string Nome, Identificador, Codigo, Vencimento, Periodo, Endereco1, Endereco2, Observacao;
  TDecimal Valor;
};

// The guides asked for whose value is not zero, in the order GPS, IRRF,
// PIS/COFINS/CSLL.
std::vector<TGuia> GuiasNota(const TNotaGuias& Nota, const std::vector<TPedidoGuia>& Pedidos);

}  // namespace RegrasNotaServico
