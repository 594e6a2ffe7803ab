#pragma once
// The month's EFD ICMS/IPI registers filled from the SPED export module's
// rows: the layout version, the file name, the inventory date, block 0 with
// the participants, products and units the other registers refer to, and
// the invoices of block C with the ICMS debit and credit totals they give.
#include <functional>
#include <optional>
#include <string>

#include "fiscal/sped/icmsipi/SPEDFiscal.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

class TClientDataSet;
class TField;

namespace RegrasSpedFiscal {

// The layout version of a period ending on the date (COD_VER is the
// version's number plus one, as three digits).
SPEDFiscal::TEFDCodVer VersaoLeiaute(TDateTime FimPeriodo);

// "SPED_Fiscal_" + the CNPJ's characters (its letters kept) + "_" +
// "YYYY-MM" of the month + ".txt".
std::string NomeArquivo(const std::string& Cnpj, TDateTime DiaDoMes);

// The first and last day of the month of the date.
TDateTime PrimeiroDiaMes(TDateTime Data);
TDateTime UltimoDiaMes(TDateTime Data);

// The inventory date of the month by the company's inventory period ("M",
// "A", "T"); none in the months whose file carries no inventory.
std::optional<TDateTime> DataInventario(const std::string& Periodo, TDateTime FimPeriodo);

// IND_PERFIL of the profile setting: "A", "B" and "C" as they stand, any
// other value "A".
SPEDFiscal::TEFDIndPerfil IndicadorPerfil(const std::string& Perfil);

// An amount of a row at four decimals, a fifth decimal rounded to the even
// neighbour at a tie; null is 0.
Currency ValorSped(const TField& Campo);

inline constexpr const char* MensagemPerfilNaoDefinido = "Perfil do arquivo não definido.";

// The row sets of one run, as the export form opens them over the module's
// providers; the details follow their master's row. Participants, units and
// products carry the marks CalcExporta (one character) and, on products,
// CalcUnidadeConversao (2,048 characters).
struct TConjuntosSpedFiscal {
  TClientDataSet& Empresas;
  TClientDataSet& Entidades;
  TClientDataSet& UnidadeMedida;
  TClientDataSet& Produtos;
  TClientDataSet& ConversaoUnidadeProduto;
  TClientDataSet& ConversaoUnidadeMedida;
  TClientDataSet& OpNotaFiscal;
  TClientDataSet& NFSaida;
  TClientDataSet& C190NFSaida;
  TClientDataSet& ParcelasNFSaida;
  TClientDataSet& NFEntrada;
  TClientDataSet& ItensNFEntrada;
  TClientDataSet& C190NFEntrada;
  TClientDataSet& ParcelasNFEntrada;
  // Open only for the months before 2023.
  TClientDataSet* NFeInutilizada = nullptr;
  // The assessments of block E: the states table (SiglaEstados, in its
  // order) and the module's sums by state and by fiscal nature.
  TClientDataSet* Estados = nullptr;
  TClientDataSet* E210 = nullptr;
  TClientDataSet* E310 = nullptr;
  TClientDataSet* E510 = nullptr;
  // Open only in the months whose file carries the inventory.
  TClientDataSet* RegistroInventario = nullptr;
  TClientDataSet* SaldoEstoque = nullptr;
  // Open only for the complete block K; the consumptions are the order's
  // detail (rows of another order are not its own).
  TClientDataSet* OrdemProducao = nullptr;
  TClientDataSet* InsumosConsumidosOP = nullptr;
};

// Fills one file's registers from the row sets, in the order the file's
// rules need: block 0's opening registers, block C's invoices, and, at the
// end, the marked participants, products and units.
class TPreenchimentoSpedFiscal {
public:
  TPreenchimentoSpedFiscal(SPEDFiscal::TVEZuSPEDFiscal& Componente, const TConjuntosSpedFiscal& Conjuntos,
                           TDateTime Inicio, TDateTime Fim);

  // Shows each step's progress text.
  std::function<void(const std::string&)> MostraAndamento;

  // The participant of the code, the product of the code (with a document
  // unit other than its own kept for 0220) and the unit are referred to by
  // a register; an unknown one is ignored.
  void MarcaParticipante(int Codigo);
  // The participant whose CNPJ is the text, else the one whose CPF is it.
  void MarcaParticipantePorDocumento(const std::string& Documento);
  void MarcaProduto(const std::string& Codigo, const std::string& Unidade);
  void MarcaUnidade(const std::string& Unidade);

  // The factor of a document unit for the current product (its own
  // conversions, the general ones, their inverse), 0 when none.
  TDecimal FatorConversao(const std::string& Unidade);

  // Participants known by their document, not by their code: COD_PART of
  // 0150, H010 and K200 is the CNPJ's characters followed by the CPF's digits.
  bool ParticipantesPorDocumento = false;

  // 0000, 0001, 0002, 0005 and, with the accountant and natures, 0100 and 0400.
  void Bloco0Abertura(bool Substituto, bool ContadorENaturezas = true);
  // C001 (no data when there is no invoice and no fiscal-printer file) and
  // the C100 family of the invalidated ranges, outgoing-table invoices and
  // received invoices.
  void BlocoC(bool ComArquivosECF);
  // 0150 of the marked participants, 0200 with 0220 of the marked products
  // (marking their own units), 0190 of the marked units.
  void Bloco0Final();
  // D001 and G001 without data.
  void BlocoD();
  void BlocoG();
  // E110 from the debit and credit totals with E116 when there is ICMS to
  // pay; E200/E210 (with E250) and E300/E310 for every state but "EX"; the
  // IPI of E500 to E520 for an industrial company.
  void BlocoE();
  // H005 and H010 of the inventory at the date, when its row set is open.
  void BlocoH(std::optional<TDateTime> DataInventario);
  // K001, K010, K100 and K200 from layout "009" and 2016; with the complete
  // layout, K230/K235 for own orders and K250/K255 for third parties'.
  // EmTodoPeriodo: in any period and layout.
  void BlocoK(bool Completo, bool EmTodoPeriodo = false);
  // 1001 with 1010.
  void Bloco1();

  // Shows the progress text.
  void Andamento(const std::string& Texto) const;
  // The fiscal-printer merge's flag: a reduction still without its
  // cancellation totalizer.
  bool CancelamentoPendente = false;

  Currency DebitoIcms() const { return FDebitoIcms; }
  Currency CreditoIcms() const { return FCreditoIcms; }
  void SomaDebitoIcms(Currency Valor) { FDebitoIcms += Valor; }
  const std::string& UfEmpresa() const { return FUf; }

private:
  void NotasInutilizadas();
  void NotasSaida();
  void NotasEntrada();
  void Participantes();
  void Produtos();
  void Unidades();
  void ApuracaoSubstituicao();
  void ApuracaoDifal();
  void ApuracaoIpi();
  void Producao();
  // COD_PART of a stock row's third party, marked.
  std::string ParticipanteEstoque(const TClientDataSet& Linha);

  SPEDFiscal::TVEZuSPEDFiscal& FComponente;
  TConjuntosSpedFiscal FConjuntos;
  TDateTime FInicio, FFim;
  std::string FUf, FPerfil, FTipoEmpresa;
  bool FIndApur = false;
  Currency FDebitoIcms, FCreditoIcms;
};

}  // namespace RegrasSpedFiscal
