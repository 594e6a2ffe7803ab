#pragma once
// The Sintegra file of the company's invoices of a period: the registers 10,
// 11, 50, 51, 54, 61, 74, 75 and 90, 126 characters each (UTF-8 whose characters
// Windows-1252 holds), built from plain values.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

struct TEmpresaSintegra {
  std::string Cnpj, InscEstadual, Nome, Municipio, Uf, Fax;
  std::string Endereco, Numero, Complemento, Bairro, Cep, Telefone;
};

// A line of register 50 (ICMS) or 51 (IPI): one per CFOP, rate and taxation type.
struct TRegistroValores {
  std::string Documento, InscEstadual;
  TDateTime Data = 0;
  std::string Uf, Modelo, Serie;
  int64_t Numero = 0;
  std::string Cfop;
  char Emitente = 'P';
  TDecimal Total, Base, Imposto, Isentas, Outras, Aliquota;
  std::string Status;
};

struct TRegistro54 {
  std::string Documento, Modelo, Serie;
  int64_t Numero = 0;
  std::string Cfop;
  int Origem = 0, SituacaoIcms = 0;
  int CodigoItem = 0;
  std::string CodigoProduto;
  TDecimal Quantidade, ValorUnitario, Desconto, BaseIcms, ValorIpi, AliquotaIcms;
};

// A line of register 61: the documents issued without a fiscal printer on
// one day, of one model, series and ICMS rate (the subseries left blank).
struct TRegistro61 {
  TDateTime Data = 0;
  std::string Modelo, Serie;
  int64_t NumeroInicial = 0, NumeroFinal = 0;
  TDecimal Total, Base, Imposto, Isentas, Outras, Aliquota;
};

struct TSaldoSintegra {
  std::string CodigoProduto;
  TDecimal Quantidade, Valor;
};

struct TProdutoSintegra {
  std::string CodigoProduto, Ncm, Descricao, Unidade;
  TDecimal AliquotaIpi, AliquotaIcms, ReducaoIcms;
};

struct TContagemSintegra {
  int64_t R50 = 0, R51 = 0, R54 = 0, R61 = 0, R74 = 0, R75 = 0;
};

std::string Registro10Sintegra(const TEmpresaSintegra& Empresa, TDateTime Inicio, TDateTime Fim, char TipoArquivo);
std::string Registro11Sintegra(const TEmpresaSintegra& Empresa, std::string_view Contato);
std::string Registro50Sintegra(const TRegistroValores& R);
std::string Registro51Sintegra(const TRegistroValores& R);
std::string Registro54Sintegra(const TRegistro54& R);
std::string Registro61Sintegra(const TRegistro61& R);
std::string Registro74Sintegra(TDateTime Inventario, const TSaldoSintegra& S);
std::string Registro75Sintegra(TDateTime Inicio, TDateTime Fim, const TProdutoSintegra& P);
// The company's CNPJ zero-filled to 14 like every other document of the file.
std::string Registro90Sintegra(std::string_view Cnpj, std::string_view InscEstadual, const TContagemSintegra& C);

// The participant's document: the CNPJ, or the CPF when it is empty.
std::string DocumentoParticipante(std::string_view Cnpj, std::string_view Cpf);
// "ISENTO" for an empty state registration or one reading ISENTA in any case.
std::string InscricaoParticipante(std::string_view InscEstadual);
// The models register 61 holds: consumer invoice (02), producer invoice (04)
// and the passenger tickets (13, 14, 15, 16).
bool ModeloDoRegistro61(std::string_view Modelo);
// "55" for an incoming invoice with an access key, else its model or "01".
std::string ModeloNotaEntrada(std::string_view ChaveNFe, std::string_view Modelo);

// An invoice as the export reads it: a group per CFOP, rate and taxation
// type ("T" taxed, "I" exempt, anything else other), its items in order.
struct TGrupoSintegra {
  std::string Cfop, Tipo;
  TDecimal Total, Base, Imposto, Aliquota;
};
struct TItemSintegra {
  std::string Cfop;
  int Origem = 0, SituacaoIcms = 0, CodigoItem = 0;
  std::string CodigoProduto;
  TDecimal Quantidade, ValorUnitario, Desconto, BaseIcms, ValorIpi, AliquotaIcms;
};
struct TNotaSintegra {
  std::string Cnpj, Cpf, InscEstadual;
  TDateTime Data = 0;  // issue date; the entry date of an incoming invoice
  std::string Uf, Modelo, Serie;
  int64_t Numero = 0;
  std::string Status;
  char Emitente = 'P';  // "T" for a third party's (incoming) invoice
  TDecimal Frete, Seguro, Despesas;
  std::vector<TGrupoSintegra> Icms, Ipi;
  std::vector<TItemSintegra> Itens;
};

struct TOpcoesSintegra {
  TDateTime Inicio = 0, Fim = 0;
  char TipoArquivo = '1';
  std::string Contato;
  bool Registro50 = true, Registro51 = true, Registro54 = true, Registro74 = true, Registro75 = true;
};

// The rows of registers 50, 51 and 54 of the invoices, outgoing ones first,
// in the file's order (50 and 51 by date, 54 by document, series, number and
// item). Expense rows (991 freight, 992 insurance, 999 other) take the CFOP
// of the invoice's last item, or of its first ICMS group when it has no items.
// Outgoing invoices of a register-61 model are summed into register 61 (with
// the register 50 box) by day, model, series and rate instead; cancelled ones
// add nothing.
struct TRegistrosNotas {
  std::vector<TRegistroValores> R50, R51;
  std::vector<TRegistro54> R54;
  std::vector<TRegistro61> R61;
};
TRegistrosNotas MontaRegistrosSintegra(const std::vector<TNotaSintegra>& Notas, const TOpcoesSintegra& Opcoes);

// Every line of the file in order, each given to Linha; the counts of types 50 to 75.
using TLinhaSintegra = std::function<void(const std::string& Linha)>;
TContagemSintegra GeraSintegra(const TEmpresaSintegra& Empresa, const std::vector<TNotaSintegra>& Notas,
                               const std::vector<TSaldoSintegra>& Saldos, const std::vector<TProdutoSintegra>& Produtos,
                               const TOpcoesSintegra& Opcoes, const TLinhaSintegra& Linha);

// "Arquivo para Sintegra gerado com sucesso !" with a line per count that is not 0.
std::string MensagemSintegra(const TContagemSintegra& C);
