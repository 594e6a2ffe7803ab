#pragma once
// The fixed-width files the Contmatic bookkeeping system imports: per
// invoice and CFOP one R1 record (595 characters) with up to five ICMS
// blocks, followed, with the IPI statement, by R2 records of the IPI per
// fiscal classification of that CFOP.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

struct TItemContmatic {
  std::string NaturezaFiscal;                                                  // the CFOP
  std::string TipoTributacaoIcms, TipoTributacaoIpi, TipoTributacaoPisCofins;  // "T", "I", "O"
  TDecimal AliquotaIcms, ValorUnitario, Quantidade, BaseIcms, ValorIcms, BaseIcmsSt, ValorIcmsSt, BaseIpi, ValorIpi;
  TDecimal ValorTotal, Frete, Seguro, Despesas, Desconto;
  std::string CodigoClassificacao, DescricaoClassificacao;
};

enum class TDirecaoContmatic { Entrada, Saida };

struct TNotaContmatic {
  TDirecaoContmatic Direcao = TDirecaoContmatic::Saida;
  // The second date is the exit date of an outgoing invoice, the entry date
  // of a received one; 0 when empty.
  TDateTime DataEmissao = 0, SegundaData = 0;
  int64_t CodigoNota = 0;
  std::string Especie, Serie, Cnpj, Cpf, InscricaoEstadual, Nome, Uf;
  std::string ContaCliente, ContaFornecedor;
  std::string OperacaoDevolucao = "N";  // "N" when the operation is not a return
  std::string CalculaIcmsSimples = "N";
  std::vector<TItemContmatic> Itens;  // ordered by CFOP, ICMS taxation type and rate
};

struct TParametrosContmatic {
  int DiaIntegracao = 0;
  std::string UfEmpresa;
  std::string ClientesSintetico, FornecedoresSintetico;
  bool IncluiDipi = false;
};

// A CFOP of an invoice that needs a sixth ICMS block, where the record holds five.
struct ENotaContmatic : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Quantity × unit price rounded to the cent.
TDecimal ValorItemContmatic(const TItemContmatic& Item);
// "T" for an outgoing "O" item of a Simples operation, else the item's type.
std::string TipoTributacaoIcmsContmatic(const TNotaContmatic& Nota, const TItemContmatic& Item);
// "1" for a participant of another state without state registration.
std::string FlagNaoContribuinte(const TNotaContmatic& Nota, const TParametrosContmatic& P);
std::string ContaParticipante(const TNotaContmatic& Nota, const TParametrosContmatic& P);

// The invoice's records joined by CR LF; "" for an invoice without items.
std::string TextoNotaContmatic(const TNotaContmatic& Nota, const TParametrosContmatic& P);
// The pass's invoices, their texts joined by CR LF, no line break at the end.
std::string TextoArquivoContmatic(const std::vector<TNotaContmatic>& Notas, const TParametrosContmatic& P);

// Apelido + "." + "E" or "S" + the two-digit month of "MM/AA" ("APELIDO.E05").
std::string NomeArquivoContmatic(std::string_view Apelido, TDirecaoContmatic Direcao, std::string_view MesAno);
