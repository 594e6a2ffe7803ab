/*
 * Turns the rows of a company's fiscal data sets into the records of the SPED Fiscal file, block
 * by block, through the component's block writers. Two kinds of state tie the blocks together.
 * Blocks C, H and K set CalcExporta on the participants, products and units they use, and
 * Bloco0Final writes the marked rows, so it has to run after them. Block C also adds up the ICMS
 * debits and credits that BlocoE settles, so C comes before E. The detail sets are read without
 * comparing keys, so they must follow their master's current row.
 */
#include "regras/exportacoes/SpedFiscal.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <string_view>
#include <vector>

#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesTexto.h"

using namespace SPEDFiscal;

namespace RegrasSpedFiscal {

namespace {

// The layout versions by the period's end: the first row whose last day is
// on or after it (a row of day 0 has no end); an end before 2009 takes the
// last version.
struct TVersaoSped {
  int Ano, Mes, Dia;
  TEFDCodVer Versao;
};
// VersaoLeiaute stops at the first row that fits, so the rows have to stay in ascending date order
// with the open row last. A new layout takes a dated row for the version now open and a new row of
// zeros after it.
constexpr TVersaoSped VersoesSped[] = {
    {2009, 12, 31, vlVersao002}, {2010, 12, 31, vlVersao003}, {2011, 12, 31, vlVersao004},
    {2012, 6, 30, vlVersao005},  {2012, 12, 31, vlVersao006}, {2013, 12, 31, vlVersao007},
    {2014, 12, 31, vlVersao008}, {2015, 12, 31, vlVersao009}, {2016, 12, 31, vlVersao010},
    {2017, 12, 31, vlVersao011}, {2018, 12, 31, vlVersao012}, {2019, 12, 31, vlVersao013},
    {2020, 12, 31, vlVersao014}, {2021, 12, 31, vlVersao015}, {2022, 12, 31, vlVersao016},
    {2023, 12, 31, vlVersao017}, {0, 0, 0, vlVersao018},
};

std::string TextoSped(const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsString(); }
std::string AparadoSped(const TClientDataSet& D, const char* Campo) { return Utf8::Apara(TextoSped(D, Campo)); }
// The trim comes after the removal, so a blank left at an end by a removed character goes too:
// "(11) " without "()" becomes "11".
std::string SemCaracteresSped(const TClientDataSet& D, const char* Campo, std::string_view Caracteres) {
  return Utf8::Apara(RetiraCaracteres(TextoSped(D, Campo), Caracteres));
}
// Null and zero come out alike here. A caller to which they differ tests the field itself, as
// Produtos does for the product type.
int InteiroSped(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsInteger();
}
// 0 stands for "no date"; IndicadorPagamento and Producao test for it.
TDateTime DataSped(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsDateTime();
}
// For money: the value is rounded to four decimals by ValorSped, while DecimalSped keeps the
// field's own scale and serves quantities and factors.
Currency MoedaSped(const TClientDataSet& D, const char* Campo) { return ValorSped(D.FieldByName(Campo)); }
TDecimal DecimalSped(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? TDecimal() : F.AsBCD();
}

// A code with leading zeros to the width.
std::string ZerosSped(long long Valor, int Largura) {
  char Texto[32];
  // The width is a minimum, so a longer number is not cut: 7 to width 3 gives "007", 1234 to width
  // 3 gives "1234".
  std::snprintf(Texto, sizeof Texto, "%0*lld", Largura, Valor);
  return Texto;
}

// A description on one line, without the field separator.
std::string DescricaoSped(const std::string& Texto) {
  // Line breaks and separators become blanks instead of vanishing, so the words on either side
  // stay apart; blanks this leaves at the ends are trimmed.
  return Utf8::Apara(SubstituiTodos(RetiraEnter(Texto, " "), "|", " "));
}

// Any other purpose is regular, and so is a null one, which arrives as 0. Purpose 4 is regular
// here too, though NotasSaida treats it apart in C101.
TEFDCodSit SituacaoPorFinalidade(int Finalidade) {
  switch (Finalidade) {
    case 2: return csComplementar;
    case 3: return csRegimeEspecial;
    default: return csRegular;
  }
}

// A freight type that is null or not listed gives frNenhum, which is distinct from the explicit
// "no freight" of code 9.
TEFDIndFrt IndicadorFrete(const TClientDataSet& D) {
  switch (InteiroSped(D, "FK_TipoFrete")) {
    case 1: return frEmitente;
    case 2: return frDestinatario;
    case 3: return frTerceiros;
    case 4: return frProprioRemetente;
    case 5: return frProprioDestinatario;
    case 9: return frSemFrete;
    default: return frNenhum;
  }
}

// Cash for one parcel due on the issue date, term for the others; without
// a first due date, the value given.
TEFDIndPgto IndicadorPagamento(const TClientDataSet& D, TEFDIndPgto SemVencimento) {
  const TDateTime Vencimento = DataSped(D, "DataVencimento");
  if (Vencimento == 0) return SemVencimento;
  // One parcel due on the issue date is cash; one due 30 days later, or two with the first due on
  // the issue date, is term. The dates are compared whole, so a time of day in just one of them
  // would make it term.
  return InteiroSped(D, "QuantidadeParcelas") == 1 && Vencimento == DataSped(D, "DataEmissao") ? pgVista : pgPrazo;
}

// Marks the row whose Campo equals Chave for export and tells whether it was found. The search
// leaves the set on that row, which MarcaProduto relies on, so a caller must not be in the middle
// of a loop over the same set. A closed set counts as not found.
bool MarcaSped(TClientDataSet& D, const char* Campo, TValor Chave) {
  if (!D.Active() || !D.Locate(Campo, {std::move(Chave)}, 0)) return false;
  // A row already marked is not edited again, since the same participant or product comes up in
  // many notes.
  if (D.FieldByName("CalcExporta").AsString() != "S") {
    D.Edit();
    D.FieldByName("CalcExporta").SetAsString("S");
    D.Post();
  }
  return true;
}

// One C190 from one row of G, which comes already grouped by tax situation, nature and rate;
// nothing is added up here. Without ComStIpi the substitution and IPI values keep the record's
// defaults, as for entries of a company that is not an industry.
void C190Sped(TBloco_C& C, const TClientDataSet& G, bool ComStIpi) {
  TRegistroC190& R = C.CriaRegistroC190();
  R.CST_ICMS = TextoSped(G, "CodigoSituacaoTributariaIcms");
  R.CFOP = RetiraCaracteres(TextoSped(G, "CodigoNatureza"), ".");
  R.ALIQ_ICMS = MoedaSped(G, "AliquotaIcms");
  R.VL_OPR = MoedaSped(G, "ValorItem");
  R.VL_BC_ICMS = MoedaSped(G, "BaseIcms");
  R.VL_ICMS = MoedaSped(G, "ValorIcms");
  if (ComStIpi) {
    R.VL_BC_ICMS_ST = MoedaSped(G, "BaseIcmsSubstTrib");
    R.VL_ICMS_ST = MoedaSped(G, "ValorIcmsSubstTrib");
    R.VL_IPI = MoedaSped(G, "ValorIpi");
  }
  R.VL_RED_BC = MoedaSped(G, "BaseReduzida");
}

// C140 with one C141 per parcel row.
void TituloSped(TBloco_C& C, TClientDataSet& Parcelas, const std::string& Numero, Currency Valor) {
  TRegistroC140& T = C.CriaRegistroC140();
  T.IND_EMIT = ieEmissaoPropria;
  T.IND_TIT = ttOutros;
  T.NUM_TIT = Numero;
  T.QTD_PARC = Parcelas.RecordCount();
  T.VL_TIT = Valor;
  for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next()) {
    TRegistroC141& P = C.CriaRegistroC141();
    P.NUM_PARC = TextoSped(Parcelas, "NumeroDaParcela");
    P.DT_VCTO = DataSped(Parcelas, "DataVencimento");
    P.VL_PARC = MoedaSped(Parcelas, "ValorTotal");
  }
}

// Splits a balance into its two sides: with debits of 1000 and credits of 700, one order of
// subtraction gives 300 and the other 0, so a balance is never reported as owed and carried
// forward at once.
Currency PositivoSped(Currency Valor) { return Valor > Currency() ? Valor : Currency(); }

// "MMYYYY" of the date.
std::string MesReferenciaSped(TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  // March 2024 gives "032024"; without the padding the month would lose its zero.
  return ZerosSped(D.Mes, 2) + ZerosSped(D.Ano, 4);
}

// The owner of a stock of the type: 2 (own, with third parties) "1", 3
// (third parties', with the company) "2", any other own "0".
int IndicadorPropriedadeSped(int TipoEstoque) { return TipoEstoque == 2 ? 1 : TipoEstoque == 3 ? 2 : 0; }

// For the sets given by pointer, which may be absent as well as closed.
bool Ativo(const TClientDataSet* D) { return D != nullptr && D->Active(); }

// A fiscal nature of an entry: its CFOP begins with 1, 2 or 3.
bool CfopEntradaSped(const std::string& Natureza) {
  // The first character is enough, so natures with and without the dot work alike. An empty nature
  // counts as an exit, which makes its IPI a debit in ApuracaoIpi.
  return !Natureza.empty() && Natureza[0] >= '1' && Natureza[0] <= '3';
}

// CST_IPI of an IPI situation code by the direction its CFOP gives: exits
// + 50, code 9 + 40 ("49" of an entry, "99" of an exit).
std::string CstIpiSped(int Codigo, const std::string& Cfop) {
  // Code 0 gives "00" on CFOP 1101 and "50" on 5101. Code 9 gives 9 + 40 = "49" on the entry and 9
  // + 50 + 40 = "99" on the exit.
  return ZerosSped(Codigo + (CfopEntradaSped(Cfop) ? 0 : 50) + (Codigo == 9 ? 40 : 0), 2);
}

// The order's consumptions in the period, exits less returns, by date and
// input, in that order; only what is above 0.
std::map<std::pair<TDateTime, std::string>, TDecimal> ConsumosSped(const TClientDataSet& Insumos, int Ordem,
                                                                    TDateTime Inicio, TDateTime Fim) {
  std::map<std::pair<TDateTime, std::string>, TDecimal> Consumos;
  // Reading the rows moves the set's cursor, hence the cast; the caller's set is left at its end.
  // The whole set is read again for each order, and the order is compared here.
  TClientDataSet& I = const_cast<TClientDataSet&>(Insumos);
  for (I.First(); !I.Eof(); I.Next()) {
    if (InteiroSped(I, "FK_OrdemProducao") != Ordem) continue;
    const TDateTime Data = DataSped(I, "Data");
    // Both ends of the period count.
    if (Data < Inicio || Data > Fim) continue;
    const TDecimal Quantidade = DecimalSped(I, "Quantidade");
    // A key seen for the first time starts from zero. The map's order, date and then input, is the
    // order in which Producao writes the consumptions.
    TDecimal& Soma = Consumos[{Data, TextoSped(I, "CodigoProduto")}];
    Soma += TextoSped(I, "EntradaSaida") == "E" ? -Quantidade : Quantidade;
  }
  // Exits of 10 and returns of 4 leave 6. Returns that equal or exceed the exits of the same day
  // and input leave nothing to report, and the entry goes. This can be done only after all rows
  // are added, as a return may come before its exit.
  std::erase_if(Consumos, [](const auto& C) { return C.second <= TDecimal(); });
  return Consumos;
}

}  // namespace

// A period ending on 30/06/2012 gets vlVersao005, one ending on 31/07/2012 vlVersao006, and one
// ending in 2024 reaches the open row and gets vlVersao018. The test for dates before 2009 is
// needed because such a date would otherwise fit the first row.
TEFDCodVer VersaoLeiaute(TDateTime FimPeriodo) {
  for (const TVersaoSped& V : VersoesSped)
    if (V.Ano == 0 || FimPeriodo <= EncodeDate(V.Ano, V.Mes, V.Dia))
      return FimPeriodo < EncodeDate(2009, 1, 1) ? vlVersao018 : V.Versao;
  return vlVersao018;
}

TDateTime PrimeiroDiaMes(TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  return EncodeDate(D.Ano, D.Mes, 1);
}

TDateTime UltimoDiaMes(TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  // The day before the next month's first gives 28, 29, 30 or 31 without a table: for February
  // 2024, 1 March less 1 is the 29th. December is apart because there is no month 13.
  return D.Mes == 12 ? EncodeDate(D.Ano, 12, 31) : EncodeDate(D.Ano, D.Mes + 1, 1) - 1;
}

// The month is named year first: a day in March 2024 ends the name in "_2024-03.txt".
std::string NomeArquivo(const std::string& Cnpj, TDateTime DiaDoMes) {
  const TDataDecomposta D = DecodeDate(DiaDoMes);
  return "SPED_Fiscal_" + CaracteresCnpj(Cnpj) + "_" + ZerosSped(D.Ano, 4) + "-" + ZerosSped(D.Mes, 2) + ".txt";
}

// Gives the stock date to declare in the file of this period, or none when the month carries no
// inventory; BlocoH then declares itself empty. "M" declares each month at its own end. "A"
// declares the last 31 December in the February file. An unknown Periodo gives none.
std::optional<TDateTime> DataInventario(const std::string& Periodo, TDateTime FimPeriodo) {
  const TDataDecomposta D = DecodeDate(FimPeriodo);
  if (Periodo == "M") return FimPeriodo;
  if (Periodo == "A") {
    if (D.Mes == 2) return EncodeDate(D.Ano - 1, 12, 31);
    return std::nullopt;
  }
  // A quarter's stock goes in the file two months after the quarter's last month: February takes
  // 31 December of the year before, May takes 31 March, August 30 June and November 30 September.
  // February is apart because month 2 - 2 would be 0.
  if (Periodo == "T" && (D.Mes == 2 || D.Mes == 5 || D.Mes == 8 || D.Mes == 11))
    return UltimoDiaMes(D.Mes > 2 ? EncodeDate(D.Ano, D.Mes - 2, 1) : EncodeDate(D.Ano - 1, 12, 1));
  return std::nullopt;
}

// Anything other than "B" or "C", a blank included, is profile A.
TEFDIndPerfil IndicadorPerfil(const std::string& Perfil) {
  if (Perfil == "B") return pfPerfilB;
  if (Perfil == "C") return pfPerfilC;
  return pfPerfilA;
}

// Converts to four decimals in integer arithmetic, with halves going to the even neighbour, so no
// binary floating point error enters the amounts. At scale 6, 1.234550 has 1234550 units: divided
// by 100 that is 12345, remainder 50, an exact half, and the odd 12345 becomes 12346, or 1.2346.
// 1.234450 gives the even 12344 and stays 1.2344. Null is zero.
Currency ValorSped(const TField& Campo) {
  if (Campo.IsNull()) return Currency();
  const TDecimal V = Campo.AsBCD();
  if (V.Escala() <= 4) return V.ParaCurrency();
  int64_t Divisor = 1;
  for (int K = 4; K < V.Escala(); ++K) Divisor *= 10;
  int64_t Quociente = V.Unidades() / Divisor;
  const int64_t Resto = V.Unidades() % Divisor;
  const int64_t Dobro = 2 * (Resto < 0 ? -Resto : Resto);
  // The sign comes from the whole value, since the quotient may be 0: -0.00006 has quotient 0 and
  // must become -0.0001. Division truncates toward zero, so rounding away from zero adds the
  // value's own sign.
  const int Sinal = V.Unidades() < 0 ? -1 : 1;
  if (Dobro > Divisor || (Dobro == Divisor && Quociente % 2 != 0)) Quociente += Sinal;
  return Currency::DeUnidades(Quociente);
}

TPreenchimentoSpedFiscal::TPreenchimentoSpedFiscal(TVEZuSPEDFiscal& Componente, const TConjuntosSpedFiscal& Conjuntos,
                                                   TDateTime Inicio, TDateTime Fim)
    : FComponente(Componente), FConjuntos(Conjuntos), FInicio(Inicio), FFim(Fim) {
  // These values are read once, here, so the company set must be open and on the right row before
  // the object is built; a later change of row would not reach them.
  const TClientDataSet& E = FConjuntos.Empresas;
  FUf = AparadoSped(E, "SiglaEstados");
  FPerfil = AparadoSped(E, "PerfilSPEDFiscal");
  FTipoEmpresa = AparadoSped(E, "TipoEmpresa");
  FIndApur = InteiroSped(E, "RC170_IND_APUR") != 0;
}

void TPreenchimentoSpedFiscal::Andamento(const std::string& Texto) const {
  if (MostraAndamento) MostraAndamento(Texto);
}

// A code missing from Entidades is passed over without an error, and no 0150 comes of it.
void TPreenchimentoSpedFiscal::MarcaParticipante(int Codigo) {
  MarcaSped(FConjuntos.Entidades, "Codigo", TValor::Inteiro32(Codigo));
}

void TPreenchimentoSpedFiscal::MarcaParticipantePorDocumento(const std::string& Documento) {
  if (Documento.empty()) return;
  // The document may be either kind, so the CPF column is tried when no CNPJ matches. The value is
  // searched as it stands in the row, punctuation included, so both sets must write it the same
  // way.
  if (!MarcaSped(FConjuntos.Entidades, "CNPJ", TValor::Texto(Documento)))
    MarcaSped(FConjuntos.Entidades, "CPF", TValor::Texto(Documento));
}

// Marks the participant of a stock row and returns the code to write for it.
// ParticipantesPorDocumento also decides COD_PART in Participantes, so it must not change between
// the stock blocks and Bloco0Final, or the H010 and K200 codes would have no matching 0150.
std::string TPreenchimentoSpedFiscal::ParticipanteEstoque(const TClientDataSet& Linha) {
  if (ParticipantesPorDocumento) {
    const std::string Documento = AparadoSped(Linha, "sCNPJEntidades");
    MarcaParticipantePorDocumento(Documento);
    return CaracteresCpfCnpj(Documento);
  }
  const std::string Codigo = TextoSped(Linha, "iCodigoEntidades");
  if (!Codigo.empty()) MarcaParticipante(std::atoi(Codigo.c_str()));
  return Codigo;
}

// Besides marking the product, notes in CalcUnidadeConversao the units in which it was used other
// than its stock unit, each followed by ";". For a product stocked in UN and bought in CX and then
// PC the list becomes "CX;PC;", from which Produtos writes the 0220 records. An empty Unidade just
// marks the product.
void TPreenchimentoSpedFiscal::MarcaProduto(const std::string& Codigo, const std::string& Unidade) {
  TClientDataSet& P = FConjuntos.Produtos;
  if (!MarcaSped(P, "CodigoProduto", TValor::Texto(Codigo))) return;
  // Reads the row that MarcaSped has just located; no other search in Produtos may come between.
  if (Unidade.empty() || Unidade == TextoSped(P, "CodigoUnidade")) return;
  const std::string Lista = TextoSped(P, "CalcUnidadeConversao");
  if (Lista.find(Unidade + ";") != std::string::npos) return;
  P.Edit();
  P.FieldByName("CalcUnidadeConversao").SetAsString(Lista + Unidade + ";");
  P.Post();
}

void TPreenchimentoSpedFiscal::MarcaUnidade(const std::string& Unidade) {
  MarcaSped(FConjuntos.UnidadeMedida, "CodigoUnidade", TValor::Texto(Unidade));
}

// Finds the factor from Unidade to the stock unit of the product on which Produtos stands. The
// product's own conversions win over the general ones, and a general one in the stated direction
// wins over a reversed one. Zero means no factor was found, and the caller then writes no 0220.
TDecimal TPreenchimentoSpedFiscal::FatorConversao(const std::string& Unidade) {
  TClientDataSet& Proprias = FConjuntos.ConversaoUnidadeProduto;
  // The unit alone is compared, so this set must hold just the current product's conversions.
  for (Proprias.First(); !Proprias.Eof(); Proprias.Next())
    if (TextoSped(Proprias, "CodigoUnidade") == Unidade) return DecimalSped(Proprias, "Fator");
  const std::string Estoque = TextoSped(FConjuntos.Produtos, "CodigoUnidade");
  TClientDataSet& Gerais = FConjuntos.ConversaoUnidadeMedida;
  for (Gerais.First(); !Gerais.Eof(); Gerais.Next())
    if (TextoSped(Gerais, "CodigoUnidAcrescida") == Unidade && TextoSped(Gerais, "CodigoUnidReduzida") == Estoque)
      return DecimalSped(Gerais, "Fator");
  for (Gerais.First(); !Gerais.Eof(); Gerais.Next())
    if (TextoSped(Gerais, "CodigoUnidReduzida") == Unidade && TextoSped(Gerais, "CodigoUnidAcrescida") == Estoque) {
      const TDecimal Fator = DecimalSped(Gerais, "Fator");
      // The conversion is registered the other way round, so its inverse is used: a factor of 4
      // gives 0.25. A zero factor is returned as zero instead of being divided by.
      return Fator.EhZero() ? TDecimal() : TDecimal::Quociente(TDecimal(1, 0), Fator, 8);
    }
  return TDecimal();
}

// Writes the opening records, which depend on the company row and not on any marks, so it can run
// before the other blocks. The marked participants, units and products are left to Bloco0Final.
// Without ContadorENaturezas it ends after 0005.
void TPreenchimentoSpedFiscal::Bloco0Abertura(bool Substituto, bool ContadorENaturezas) {
  TClientDataSet& E = FConjuntos.Empresas;
  TBloco_0& B = FComponente.EscritorBloco0();
  Andamento("Gerando Registros 0000");
  TRegistro0000& R = B.PegaRegistro0000();
  R.COD_VER = VersaoLeiaute(FFim);
  R.COD_FIN = Substituto ? raSubstituto : raOriginal;
  R.NOME = TextoSped(E, "Nome");
  R.CNPJ = CaracteresCnpj(TextoSped(E, "CNPJ"));
  R.CPF = SemCaracteresSped(E, "CPF", "./-");
  R.UF = FUf;
  R.IE = SemCaracteresSped(E, "InscrEstad", "./-");
  R.COD_MUN = InteiroSped(E, "CodigoMunicipio");
  R.IM = SemCaracteresSped(E, "CCM", "./-");
  R.IND_PERFIL = IndicadorPerfil(FPerfil);
  R.IND_ATIV = FTipoEmpresa == "I" ? atIndustrial : atOutros;
  Andamento("Gerando Registros 0001");
  B.PegaRegistro0001().IND_MOV = imComDados;
  // 0002 goes only into files whose period ends in 2020 or later.
  if (FFim > EncodeDate(2019, 12, 31)) {
    Andamento("Gerando Registros 0002");
    // The "0" put in front keeps stoll from throwing when the code has no digits, and does not
    // change a number: "5" is read as "05" and written "05". A company without a contributor type
    // gets an empty field.
    B.PegaRegistro0002().CLAS_ESTAB_IND =
        InteiroSped(E, "FK_TipoContribuinteIpi") != 0
            ? ZerosSped(std::stoll("0" + SoDigitos(TextoSped(E, "CodigoTipoContribuinteIpi"))), 2)
            : "";
  }
  Andamento("Gerando Registros 0005");
  TRegistro0005& R5 = B.PegaRegistro0005();
  R5.FANTASIA = TextoSped(E, "NomeReduz");
  R5.CEP = SemCaracteresSped(E, "Cep", "./-");
  R5.END = TextoSped(E, "Endereco");
  R5.NUM = TextoSped(E, "Numero");
  R5.COMPL = TextoSped(E, "Complemento");
  R5.BAIRRO = TextoSped(E, "Bairro");
  // The telephone's digits only: the blank after the area code is no part of it.
  R5.FONE = SemCaracteresSped(E, "Telefone", " ./-()");
  R5.FAX = SemCaracteresSped(E, "Fax", " ./-()");
  R5.EMAIL = TextoSped(E, "Email");
  if (!ContadorENaturezas) return;
  Andamento("Gerando Registros 0100");
  TRegistro0100& C = B.PegaRegistro0100();
  C.NOME = TextoSped(E, "NomeContador");
  C.CPF = SemCaracteresSped(E, "CPFContador", "./-");
  C.CRC = SemCaracteresSped(E, "CRCContador", "./-");
  C.CNPJ = SemCaracteresSped(E, "CNPJContador", "./-");
  C.CEP = SemCaracteresSped(E, "CEPContador", "./-");
  C.END = TextoSped(E, "EnderecoContador");
  C.NUM = TextoSped(E, "NumeroContador");
  C.COMPL = TextoSped(E, "ComplementoContador");
  C.BAIRRO = TextoSped(E, "BairroContador");
  C.FONE = SemCaracteresSped(E, "TelefoneContador", " ()./-");
  C.FAX = SemCaracteresSped(E, "FaxContador", "./-");
  C.EMAIL = TextoSped(E, "EmailContador");
  C.COD_MUN = InteiroSped(E, "CodigoMunicipioContador");
  Andamento("Gerando Registros 0400");
  TClientDataSet& O = FConjuntos.OpNotaFiscal;
  for (O.First(); !O.Eof(); O.Next()) {
    TRegistro0400& N = B.CriaRegistro0400();
    N.COD_NAT = TextoSped(O, "CodigoOpNota");
    N.DESCR_NAT = TextoSped(O, "Descricao");
  }
}

void TPreenchimentoSpedFiscal::BlocoC(bool ComArquivosECF) {
  Andamento("Gerando Registros C001");
  // The invalidated numbers are data too, so that their C100 lines are written.
  const TClientDataSet* Inutilizadas = FConjuntos.NFeInutilizada;
  // Decided before any note is written, because C001 opens the block. ComArquivosECF alone is
  // enough to declare data, even with no notes in the sets.
  const bool SemDados = FConjuntos.NFSaida.IsEmpty() && FConjuntos.NFEntrada.IsEmpty() && !ComArquivosECF &&
                        (Inutilizadas == nullptr || !Inutilizadas->Active() || Inutilizadas->IsEmpty());
  FComponente.EscritorBlocoC().PegaRegistroC001().IND_MOV = SemDados ? imSemDados : imComDados;
  Andamento("Gerando Registros C100 e filhos");
  NotasInutilizadas();
  NotasSaida();
  NotasEntrada();
}

void TPreenchimentoSpedFiscal::NotasInutilizadas() {
  TClientDataSet* I = FConjuntos.NFeInutilizada;
  if (I == nullptr || !I->Active()) return;
  TBloco_C& C = FComponente.EscritorBlocoC();
  // Both ends of a range are included: 10 to 12 gives three C100 records, and equal ends give one.
  // These records carry the identification without participant, dates or values.
  for (I->First(); !I->Eof(); I->Next())
    for (int N = InteiroSped(*I, "NotaInicial"); N <= InteiroSped(*I, "NotaFinal"); ++N) {
      TRegistroC100& R = C.CriaRegistroC100();
      R.IND_OPER = ioSaida;
      R.IND_EMIT = ieEmissaoPropria;
      R.COD_MOD = TextoSped(*I, "CodigoModeloDF");
      R.COD_SIT = csInutilizado;
      R.SER = AparadoSped(*I, "SerieNotaFiscal");
      R.NUM_DOC = std::to_string(N);
    }
}

// Writes the notes the company issued, which may be entries as well as exits. Each C100 is
// followed by its children, and its C190 rows feed the ICMS totals of E110. No item records are
// written for these notes, so they mark no products.
void TPreenchimentoSpedFiscal::NotasSaida() {
  TClientDataSet& N = FConjuntos.NFSaida;
  TBloco_C& C = FComponente.EscritorBlocoC();
  for (N.First(); !N.Eof(); N.Next()) {
    const std::string Status = AparadoSped(N, "StatusNota");
    const bool Saida = TextoSped(N, "EntradaSaida") == "S";
    const std::string Modelo = TextoSped(N, "CodigoModeloDF");
    TRegistroC100& R = C.CriaRegistroC100();
    R.IND_OPER = Saida ? ioSaida : ioEntrada;
    R.IND_EMIT = ieEmissaoPropria;
    R.COD_MOD = Modelo;
    R.SER = AparadoSped(N, "SerieNotaFiscal");
    R.NUM_DOC = TextoSped(N, "CodigoNota");
    R.CHV_NFE = RetiraCaracteres(TextoSped(N, "ChaveNFe"), ". ");
    // A cancelled or denied note keeps its identification and ends here, before its participant is
    // marked and its amounts are read. It therefore adds nothing to 0150, to the child records or
    // to the ICMS totals.
    if (Status == "C" || Status == "D") {
      R.COD_SIT = Status == "C" ? csCancelado : csDenegado;
      continue;
    }
    MarcaParticipante(InteiroSped(N, "CodigoEntidade"));
    const int Finalidade = InteiroSped(N, "Fk_FinalidadeEmissaoNF");
    R.COD_PART = TextoSped(N, "CodigoEntidade");
    R.COD_SIT = SituacaoPorFinalidade(Finalidade);
    R.DT_DOC = DataSped(N, "DataEmissao");
    R.DT_E_S = DataSped(N, "DataSaida");
    R.VL_DOC = MoedaSped(N, "TotalNotaSaida");
    R.IND_PGTO = IndicadorPagamento(N, pgOutros);
    R.VL_DESC = MoedaSped(N, "ValorTotalDesconto");
    R.VL_ABAT_NT = MoedaSped(N, "ValorIcmsZFM") + MoedaSped(N, "ValorPisZFM") + MoedaSped(N, "ValorCofinsZFM");
    R.VL_MERC = MoedaSped(N, "TotalMercadorias");
    R.IND_FRT = IndicadorFrete(N);
    R.VL_FRT = MoedaSped(N, "ValorFrete");
    R.VL_SEG = MoedaSped(N, "ValorSeguro");
    R.VL_OUT_DA = MoedaSped(N, "ValorDespAcessoria");
    R.VL_BC_ICMS = MoedaSped(N, "BaseIcms");
    R.VL_ICMS = MoedaSped(N, "TotalIcms");
    R.VL_BC_ICMS_ST = MoedaSped(N, "BaseIcmsSubstTrib");
    R.VL_ICMS_ST = MoedaSped(N, "ValorIcmsSubstTrib");
    R.VL_IPI = MoedaSped(N, "TotalIpi");
    R.VL_PIS = MoedaSped(N, "ValorPisMercadorias");
    R.VL_COFINS = MoedaSped(N, "ValorCofinsMercadorias");
    const Currency Fcp = MoedaSped(N, "ValorFCPUFDestino"), Destino = MoedaSped(N, "ValorIcmsInterEstUFDestino"),
                   Remetente = MoedaSped(N, "ValorIcmsInterEstUFRemetente");
    // One amount other than zero is enough for a C101; the test is for difference, so a negative
    // amount counts too.
    if (Fcp != Currency() || Destino != Currency() || Remetente != Currency()) {
      TRegistroC101& D = C.CriaRegistroC101();
      D.VL_FCP_UF_DEST = Fcp;
      // With purpose 4 the two states' shares change places: amounts of 80 for the destination and
      // 20 for the sender are written as 20 and 80. The FCP amount stays where it is.
      D.VL_ICMS_UF_DEST = Finalidade == 4 ? Remetente : Destino;
      D.VL_ICMS_UF_REM = Finalidade == 4 ? Destino : Remetente;
    }
    if (!AparadoSped(N, "NumeroDI").empty()) {
      TRegistroC120& I = C.CriaRegistroC120();
      I.COD_DOC_IMP = TextoSped(N, "ImportCompletaSimplificada") == "C" ? diDeclaracaoImportacao
                                                                         : diDeclaracaoSimplificada;
      I.NUM_DOC_IMP = TextoSped(N, "NumeroDI");
      // The amounts come from the C100 filled above, so they must be set before this point, and
      // the reference R must still be valid after further records are created.
      I.PIS_IMP = R.VL_PIS;
      I.COFINS_IMP = R.VL_COFINS;
    }
    TClientDataSet& Parcelas = FConjuntos.ParcelasNFSaida;
    if (!Parcelas.IsEmpty() && Modelo != "55") TituloSped(C, Parcelas, R.NUM_DOC, R.VL_DOC);
    // C160 needs all of these: a model other than 55, a profile other than C, an exit, and volumes
    // and both weights filled. The carrier is marked just in this case, so that 0150 does not list
    // one that no record mentions.
    if (Modelo != "55" && FPerfil != "C" && Saida && InteiroSped(N, "TotalVolumes") != 0 &&
        MoedaSped(N, "TotalPesoBruto") != Currency() && MoedaSped(N, "TotalPesoLiquido") != Currency()) {
      MarcaParticipante(InteiroSped(N, "CodigoTransportadora"));
      TRegistroC160& V = C.CriaRegistroC160();
      V.COD_PART = TextoSped(N, "CodigoTransportadora");
      V.VEIC_ID = TextoSped(N, "PlacaVeiculo");
      V.QTD_VOL = InteiroSped(N, "TotalVolumes");
      V.PESO_BRT = MoedaSped(N, "TotalPesoBruto");
      V.PESO_LIQ = MoedaSped(N, "TotalPesoLiquido");
      V.UF_ID = TextoSped(N, "UFPlacaVeiculo");
    }
    // The sums follow the note's direction, not its issuer: a company's own entry note gives a
    // credit. They are never reset here, so running the block twice on the same object would
    // double the amounts of E110.
    TClientDataSet& G = FConjuntos.C190NFSaida;
    for (G.First(); !G.Eof(); G.Next()) {
      C190Sped(C, G, true);
      (Saida ? FDebitoIcms : FCreditoIcms) += MoedaSped(G, "ValorIcms");
    }
  }
}

void TPreenchimentoSpedFiscal::NotasEntrada() {
  TClientDataSet& N = FConjuntos.NFEntrada;
  TBloco_C& C = FComponente.EscritorBlocoC();
  const bool Industria = FTipoEmpresa == "I";
  for (N.First(); !N.Eof(); N.Next()) {
    MarcaParticipante(InteiroSped(N, "CodigoEntidade"));
    TClientDataSet& Itens = FConjuntos.ItensNFEntrada;
    bool Apura = false;
    // One item marked "S" is enough for the note's totals to be written on C100, so the search
    // stops there. The loop moves the cursor, and the items are started again from First below.
    for (Itens.First(); !Itens.Eof() && !Apura; Itens.Next()) Apura = TextoSped(Itens, "ApuracaoImpostos") == "S";
    const std::string Modelo = TextoSped(N, "ModeloNotaFiscal");
    // A series that is empty or begins with a letter reads as 0 and so falls outside the range
    // tested below.
    const int Serie = std::atoi(AparadoSped(N, "SerieNota").c_str());
    TRegistroC100& R = C.CriaRegistroC100();
    R.IND_OPER = ioEntrada;
    R.IND_EMIT = ieTerceiros;
    R.COD_PART = TextoSped(N, "CodigoEntidade");
    R.COD_MOD = Modelo;
    // Series 890 to 899 take the special regime whatever the purpose of the note says.
    R.COD_SIT = Serie >= 890 && Serie <= 899 ? csRegimeEspecial
                                             : SituacaoPorFinalidade(InteiroSped(N, "Fk_FinalidadeEmissaoNF"));
    R.SER = AparadoSped(N, "SerieNota");
    R.NUM_DOC = TextoSped(N, "CodigoNota");
    R.CHV_NFE = RetiraCaracteres(TextoSped(N, "ChaveNFe"), ". ");
    R.DT_DOC = DataSped(N, "DataEmissao");
    R.DT_E_S = DataSped(N, "DataLancamento");
    R.VL_DOC = MoedaSped(N, "ValorTotal");
    R.IND_PGTO = IndicadorPagamento(N, pgSemPagamento);
    R.VL_DESC = MoedaSped(N, "ValorDesconto");
    R.VL_MERC = MoedaSped(N, "ValorMercadorias");
    R.IND_FRT = IndicadorFrete(N);
    R.VL_FRT = MoedaSped(N, "ValorFrete");
    R.VL_SEG = MoedaSped(N, "ValorSeguro");
    R.VL_OUT_DA = MoedaSped(N, "ValorDespAcessoria");
    if (Apura) {
      R.VL_BC_ICMS = MoedaSped(N, "BaseIcms");
      R.VL_ICMS = MoedaSped(N, "TotalIcms");
      if (Industria) {
        R.VL_BC_ICMS_ST = MoedaSped(N, "BaseIcmsSubTribut");
        R.VL_ICMS_ST = MoedaSped(N, "ValorIcmsSubTribut");
        R.VL_IPI = MoedaSped(N, "TotalIpi");
      }
    }
    R.VL_PIS = MoedaSped(N, "ValorPisMercadorias");
    R.VL_COFINS = MoedaSped(N, "ValorCofinsMercadorias");
    TClientDataSet& Parcelas = FConjuntos.ParcelasNFEntrada;
    if (!Parcelas.IsEmpty() && Modelo != "55") TituloSped(C, Parcelas, R.NUM_DOC, R.VL_DOC);
    for (Itens.First(); !Itens.Eof(); Itens.Next()) {
      const std::string Produto = TextoSped(Itens, "CodigoProduto"), Unidade = TextoSped(Itens, "CodigoUnidade");
      // The item's unit goes along, so a purchase in a unit other than the stock unit later yields
      // a 0220; the unit itself also needs its 0190.
      MarcaProduto(Produto, Unidade);
      MarcaUnidade(Unidade);
      // Decided item by item: in a note with mixed items C100 has the tax totals, while the items
      // without "S" leave these tax fields unfilled.
      const bool ApuraItem = TextoSped(Itens, "ApuracaoImpostos") == "S";
      TRegistroC170& I = C.CriaRegistroC170();
      I.NUM_ITEM = ZerosSped(InteiroSped(Itens, "CodItem"), 3);
      I.COD_ITEM = Produto;
      I.DESCR_COMPL = DescricaoSped(TextoSped(Itens, "DescricaoProduto"));
      I.QTD = DecimalSped(Itens, "QuantidadeItem");
      I.UNID = Unidade;
      I.VL_ITEM = MoedaSped(Itens, "ValorItem");
      I.VL_DESC = MoedaSped(Itens, "DescontoProporcional");
      I.IND_MOV = InteiroSped(Itens, "PkLancamentoEstoque") != 0 ? mfSim : mfNao;
      I.CST_ICMS = ZerosSped(InteiroSped(Itens, "CodigoSituacaoTributariaIcms"), 3);
      I.CFOP = RetiraCaracteres(TextoSped(Itens, "CodigoNatureza"), ".");
      if (ApuraItem) {
        I.VL_BC_ICMS = MoedaSped(Itens, "BaseIcms");
        I.ALIQ_ICMS = MoedaSped(Itens, "AliquotaIcms");
        I.VL_ICMS = MoedaSped(Itens, "ValorIcms");
        I.VL_BC_IPI = MoedaSped(Itens, "BaseIpi");
        I.ALIQ_IPI = MoedaSped(Itens, "AliquotaIpi");
        I.VL_IPI = MoedaSped(Itens, "ValorIpi");
        I.VL_BC_PIS = MoedaSped(Itens, "BasePis");
        I.ALIQ_PIS = MoedaSped(Itens, "AliquotaPis");
        I.VL_PIS = MoedaSped(Itens, "ValorPis");
        I.VL_BC_COFINS = MoedaSped(Itens, "BaseCofins");
        I.ALIQ_COFINS = MoedaSped(Itens, "AliquotaCofins");
        I.VL_COFINS = MoedaSped(Itens, "ValorCofins");
      }
      if (Industria) {
        I.VL_BC_ICMS_ST = MoedaSped(Itens, "BaseIcmsSubstTrib");
        I.ALIQ_ST = MoedaSped(Itens, "AliquotaIcmsSubstTrib");
        I.VL_ICMS_ST = MoedaSped(Itens, "ValorIcmsSubstTrib");
      }
      I.IND_APUR = FIndApur ? iaDecendial : iaMensal;
      const int Ipi = InteiroSped(Itens, "CodigoSituacaoTributariaIpi");
      // These are all entries, so no 50 is added: 3 gives "03", null gives "00" and 9 becomes
      // "49", as in CstIpiSped.
      I.CST_IPI = Ipi == 9 ? "49" : ZerosSped(Ipi, 2);
      I.CST_PIS = ZerosSped(InteiroSped(Itens, "CodigoSituacaoTributariaPis"), 2);
      I.CST_COFINS = ZerosSped(InteiroSped(Itens, "CodigoSituacaoTributariaCofins"), 2);
      I.QUANT_BC_PIS = I.ALIQ_PIS_QUANT = I.QUANT_BC_COFINS = I.ALIQ_COFINS_QUANT = TDecimal();
    }
    TClientDataSet& G = FConjuntos.C190NFEntrada;
    for (G.First(); !G.Eof(); G.Next()) {
      C190Sped(C, G, Industria);
      FCreditoIcms += MoedaSped(G, "ValorIcms");
    }
  }
}

// Must come after every block that marks rows. Within it, Produtos has to precede Unidades,
// because it marks the stock unit of each product it writes; in the other order such a unit could
// lack its 0190.
void TPreenchimentoSpedFiscal::Bloco0Final() {
  Andamento("Finalizando Registros");
  Andamento("Gerando Registros 0150");
  Participantes();
  Andamento("Gerando Registros 0200");
  Produtos();
  Andamento("Gerando Registros 0190");
  Unidades();
}

void TPreenchimentoSpedFiscal::Participantes() {
  TClientDataSet& E = FConjuntos.Entidades;
  TBloco_0& B = FComponente.EscritorBloco0();
  for (E.First(); !E.Eof(); E.Next()) {
    if (TextoSped(E, "CalcExporta") != "S") continue;
    TRegistro0150& R = B.CriaRegistro0150();
    // In document mode the two documents are joined, which matches the code of ParticipanteEstoque
    // as long as the row has just one of them filled.
    R.COD_PART = ParticipantesPorDocumento
                     ? CaracteresCnpj(TextoSped(E, "CNPJ")) + SemCaracteresSped(E, "CPF", "./-")
                     : TextoSped(E, "Codigo");
    R.NOME = TextoSped(E, "Nome");
    R.COD_PAIS = ZerosSped(InteiroSped(E, "CodigoBacen"), 4);
    R.CNPJ = CaracteresCnpj(TextoSped(E, "CNPJ"));
    R.CPF = SemCaracteresSped(E, "CPF", "./-");
    R.IE = SemCaracteresSped(E, "InscricaoEstadual", "./-");
    R.COD_MUN = InteiroSped(E, "CodigoMunicipio");
    const int Suframa = InteiroSped(E, "InscricaoSuframa");
    // Padded to nine digits; 0 or null means no registration and leaves the field empty.
    R.SUFRAMA = Suframa != 0 ? ZerosSped(Suframa, 9) : "";
    R.END = AparadoSped(E, "Endereco");
    R.NUM = AparadoSped(E, "Numero");
    R.COMPL = AparadoSped(E, "Complemento");
    R.BAIRRO = AparadoSped(E, "Bairro");
  }
}

void TPreenchimentoSpedFiscal::Produtos() {
  TClientDataSet& P = FConjuntos.Produtos;
  TBloco_0& B = FComponente.EscritorBloco0();
  for (P.First(); !P.Eof(); P.Next()) {
    if (TextoSped(P, "CalcExporta") != "S") continue;
    MarcaUnidade(TextoSped(P, "CodigoUnidade"));
    TRegistro0200& R = B.CriaRegistro0200();
    R.COD_ITEM = TextoSped(P, "CodigoProduto");
    R.DESCR_ITEM = Utf8::Apara(RetiraEnter(TextoSped(P, "Descricao"), " "));
    // The code is read as a large integer because 13 digits do not fit in 32 bits, and is padded
    // to restore the leading zeros a number loses.
    R.COD_BARRA = InteiroSped(P, "FK_TipoCodigoBarras") == 2
                      ? ZerosSped(P.FieldByName("CodigoBarra").IsNull() ? 0 : P.FieldByName("CodigoBarra").AsLargeInt(), 13)
                      : "";
    R.UNID_INV = TextoSped(P, "CodigoUnidade");
    const int Tipo = InteiroSped(P, "CodigoTipoProduto");
    // Null is tested apart because it would read as 0, which is itself a valid type. The cast
    // needs the enum's first eleven values to follow the codes 0 to 10; other codes give tiOutras.
    R.TIPO_ITEM = !P.FieldByName("CodigoTipoProduto").IsNull() && Tipo >= 0 && Tipo <= 10
                      ? static_cast<TEFDTipoItem>(Tipo)
                      : tiOutras;
    R.COD_NCM = RetiraCaracteres(TextoSped(P, "CodigoClassFiscalIpi"), ".");
    R.ALIQ_ICMS = DecimalSped(P, "AliquotaIcms");
    const std::string Lista = TextoSped(P, "CalcUnidadeConversao");
    // Each unit ends at its ";": in "CX;PC;" the first turn takes positions 0 to 1, the second 3
    // to 4, and the third finds no ";" and stops. An empty list gives no turn. FatorConversao uses
    // the product on which P stands, so nothing in this loop may move P.
    for (size_t Inicio = 0, Fim; (Fim = Lista.find(';', Inicio)) != std::string::npos; Inicio = Fim + 1) {
      const std::string Unidade = Lista.substr(Inicio, Fim - Inicio);
      const TDecimal Fator = FatorConversao(Unidade);
      if (Fator.EhZero()) continue;
      TRegistro0220& C = B.CriaRegistro0220();
      C.UNID_CONV = Unidade;
      C.FAT_CONV = Fator;
    }
  }
}

void TPreenchimentoSpedFiscal::Unidades() {
  TClientDataSet& U = FConjuntos.UnidadeMedida;
  TBloco_0& B = FComponente.EscritorBloco0();
  for (U.First(); !U.Eof(); U.Next()) {
    if (TextoSped(U, "CalcExporta") != "S") continue;
    TRegistro0190& R = B.CriaRegistro0190();
    R.UNID = TextoSped(U, "CodigoUnidade");
    R.DESCR = TextoSped(U, "Descricao");
  }
}

void TPreenchimentoSpedFiscal::BlocoD() {
  Andamento("Gerando Registros D001");
  FComponente.EscritorBlocoD().PegaRegistroD001().IND_MOV = imSemDados;
}

void TPreenchimentoSpedFiscal::BlocoG() {
  Andamento("Gerando Registros G001");
  FComponente.EscritorBlocoG().PegaRegistroG001().IND_MOV = imSemDados;
}

// Settles the period's taxes. The ICMS totals were gathered by NotasSaida and NotasEntrada, so
// before block C has run they would be zero.
void TPreenchimentoSpedFiscal::BlocoE() {
  TBloco_E& B = FComponente.EscritorBlocoE();
  Andamento("Gerando Registros E001");
  B.PegaRegistroE001().IND_MOV = imComDados;
  Andamento("Gerando Registros E100");
  TRegistroE100& P = B.CriaRegistroE100();
  P.DT_INI = FInicio;
  P.DT_FIN = FFim;
  TRegistroE110& R = B.PegaRegistroE110();
  R.VL_TOT_DEBITOS = FDebitoIcms;
  R.VL_TOT_CREDITOS = FCreditoIcms;
  // Debits of 1000 against credits of 700 give 300 to pay, nothing to carry and an E116 of 300.
  // The reverse gives 0 to pay, 300 to carry and no E116; equal sums give zero on both sides.
  R.VL_SLD_APURADO = R.VL_ICMS_RECOLHER = PositivoSped(FDebitoIcms - FCreditoIcms);
  R.VL_SLD_CREDOR_TRANSPORTAR = PositivoSped(FCreditoIcms - FDebitoIcms);
  if (FDebitoIcms > FCreditoIcms) {
    TRegistroE116& O = B.CriaRegistroE116();
    O.COD_OR = "000";
    O.VL_OR = FDebitoIcms - FCreditoIcms;
    O.DT_VCTO = FInicio;
    O.COD_REC = AparadoSped(FConjuntos.Empresas, "E116_COD_REC");
    O.IND_PROC = opNenhum;
    O.MES_REF = MesReferenciaSped(FInicio);
  }
  Andamento("Gerando Registros E200");
  ApuracaoSubstituicao();
  Andamento("Gerando Registros E300");
  ApuracaoDifal();
  if (FTipoEmpresa == "I") {
    Andamento("Gerando Registros E500");
    ApuracaoIpi();
  }
}

// Each state gets its E200 and E210, even with no movement and even when the E210 set is absent;
// "EX", which is not a state, is left out. The E210 rows are read in full for each state, so their
// order does not matter.
void TPreenchimentoSpedFiscal::ApuracaoSubstituicao() {
  if (!Ativo(FConjuntos.Estados)) return;
  TClientDataSet& U = *FConjuntos.Estados;
  TBloco_E& B = FComponente.EscritorBlocoE();
  for (U.First(); !U.Eof(); U.Next()) {
    const std::string Uf = AparadoSped(U, "SiglaEstados");
    if (Uf == "EX") continue;
    Currency Retencao, Devolucao;
    if (Ativo(FConjuntos.E210)) {
      TClientDataSet& S = *FConjuntos.E210;
      for (S.First(); !S.Eof(); S.Next()) {
        if (AparadoSped(S, "UF") != Uf) continue;
        // A return is tested first and counts whatever its direction; of the other rows just the
        // exits count as retention.
        if (TextoSped(S, "Devolucao") == "S") Devolucao += MoedaSped(S, "ValorIcmSubstTrib");
        else if (TextoSped(S, "EntradaSaida") == "S") Retencao += MoedaSped(S, "ValorIcmSubstTrib");
      }
    }
    TRegistroE200& E = B.CriaRegistroE200();
    E.UF = Uf;
    E.DT_INI = FInicio;
    E.DT_FIN = FFim;
    TRegistroE210& R = B.CriaRegistroE210();
    R.IND_MOV_ST = Retencao != Currency() ? mstComOperacaoST : mstSemOperacaoST;
    R.VL_DEVOL_ST = Devolucao;
    R.VL_RETENCAO_ST = Retencao;
    // A retention of 500 and returns of 120 leave 380 to pay, with an E250. With the amounts
    // exchanged, 380 is carried as a credit and no E250 is written.
    R.VL_SLD_DEV_ANT_ST = R.VL_ICMS_RECOL_ST = PositivoSped(Retencao - Devolucao);
    R.VL_SLD_CRED_ST_TRANSPORTAR = PositivoSped(Devolucao - Retencao);
    if (Retencao - Devolucao > Currency()) {
      TRegistroE250& O = B.CriaRegistroE250();
      O.COD_OR = "001";
      O.VL_OR = Retencao - Devolucao;
      O.COD_REC = "000";
      O.IND_PROC = opNenhum;
      O.MES_REF = MesReferenciaSped(FFim);
    }
  }
}

void TPreenchimentoSpedFiscal::ApuracaoDifal() {
  if (!Ativo(FConjuntos.Estados)) return;
  TClientDataSet& U = *FConjuntos.Estados;
  TBloco_E& B = FComponente.EscritorBlocoE();
  for (U.First(); !U.Eof(); U.Next()) {
    const std::string Uf = AparadoSped(U, "SiglaEstados");
    if (Uf == "EX") continue;
    Currency Difal, Fcp;
    if (Ativo(FConjuntos.E310)) {
      TClientDataSet& D = *FConjuntos.E310;
      // The search ends at the first row of the state and does not add up, unlike the one for
      // substitution, so the set must come with one row per state.
      for (D.First(); !D.Eof(); D.Next())
        if (AparadoSped(D, "UF") == Uf) {
          Difal = MoedaSped(D, "ValorIcmsInterEstUFDestino");
          Fcp = MoedaSped(D, "ValorFCPUFDestino");
          break;
        }
    }
    TRegistroE300& E = B.CriaRegistroE300();
    E.UF = Uf;
    E.DT_INI = FInicio;
    E.DT_FIN = FFim;
    TRegistroE310& R = B.CriaRegistroE310();
    R.IND_MOV_FCP_DIFAL = Difal > Currency() ? idComOperacaoDifal : idSemOperacaoDifal;
    R.VL_SLD_CRED_ANT_DIFAL = R.VL_TOT_DEBITOS_DIFAL = Difal;
    R.VL_SLD_CRED_ANT_FCP = R.VL_TOT_DEB_FCP = Fcp;
  }
}

// Groups the rows into one E510 per nature and tax situation, and adds their IPI into debits and
// credits for the E520 that closes the period.
void TPreenchimentoSpedFiscal::ApuracaoIpi() {
  TBloco_E& B = FComponente.EscritorBlocoE();
  TRegistroE500& P = B.CriaRegistroE500();
  P.IND_APUR = iaMensal;
  P.DT_INI = FInicio;
  P.DT_FIN = FFim;
  Currency Debitos, Creditos;
  if (Ativo(FConjuntos.E510)) {
    TClientDataSet& I = *FConjuntos.E510;
    TRegistroE510* Atual = nullptr;
    std::string Natureza, Situacao;
    for (I.First(); !I.Eof(); I.Next()) {
      const std::string N = AparadoSped(I, "CodigoNatureza"), S = AparadoSped(I, "CodigoSituacaoTributariaIpi");
      const Currency Ipi = MoedaSped(I, "ValorIpi");
      (CfopEntradaSped(N) ? Creditos : Debitos) += Ipi;
      // A new record starts whenever the pair differs from the previous row's, so the rows must
      // come sorted by both; a pair that returned later would get a second E510. The null pointer
      // covers the first row, whose pair could be empty like the initial texts.
      if (Atual == nullptr || N != Natureza || S != Situacao) {
        Natureza = N;
        Situacao = S;
        Atual = &B.CriaRegistroE510();
        Atual->CFOP = RetiraCaracteres(N, ".");
        Atual->CST_IPI = CstIpiSped(std::atoi(S.c_str()), Atual->CFOP);
      }
      Atual->VL_CONT_IPI += MoedaSped(I, "ValorItem");
      Atual->VL_BC_IPI += MoedaSped(I, "BaseIpi");
      Atual->VL_IPI += Ipi;
    }
  }
  TRegistroE520& S = B.CriaRegistroE520();
  S.VL_DEB_IPI = Debitos;
  S.VL_CRED_IPI = Creditos;
  // One of the two balances is filled: debits of 100 and credits of 130 give a credit balance of
  // 30. Equal sums are written as a credit balance of zero.
  if (Debitos <= Creditos) S.VL_SC_IPI = Creditos - Debitos;
  else S.VL_SD_IPI = Debitos - Creditos;
}

void TPreenchimentoSpedFiscal::BlocoH(std::optional<TDateTime> DataInventario) {
  Andamento("Gerando Registros H001");
  TBloco_H& B = FComponente.EscritorBlocoH();
  // Without a date there is no inventory to declare this month; H001 is still written, saying that
  // the block is empty.
  if (!DataInventario || !Ativo(FConjuntos.RegistroInventario)) {
    B.PegaRegistroH001().IND_MOV = imSemDados;
    return;
  }
  B.PegaRegistroH001().IND_MOV = imComDados;
  TClientDataSet& I = *FConjuntos.RegistroInventario;
  TRegistroH005& H = B.CriaRegistroH005();
  H.DT_INV = *DataInventario;
  H.MOT_INV = miFinalPeriodo;
  for (I.First(); !I.Eof(); I.Next()) {
    const Currency Saldo = MoedaSped(I, "nSaldoEstoque"), Valor = MoedaSped(I, "nValorTotalEstoque");
    if (Saldo > Currency() && Valor > Currency()) H.VL_INV += Valor;
  }
  Andamento("Gerando Registros H010");
  // The step is missing because the inner loop moves the cursor. It always passes at least the row
  // it starts on, so the outer loop ends. The rows must come grouped by product, or one product
  // would give several H010 records.
  for (I.First(); !I.Eof();) {
    // Unit, account, stock type and participant are taken from the first row of the product and
    // must be read before the inner loop moves past it.
    const std::string Produto = TextoSped(I, "sCodigoProduto"), Unidade = TextoSped(I, "sCodigoUnidade"),
                      Conta = TextoSped(I, "sContaContabil");
    const int Tipo = InteiroSped(I, "iFK_TipoEstoque");
    const std::string Participante = Tipo != 0 ? ParticipanteEstoque(I) : "";
    Currency Quantidade, Valor;
    for (; !I.Eof() && TextoSped(I, "sCodigoProduto") == Produto; I.Next()) {
      Quantidade += MoedaSped(I, "nSaldoEstoque");
      Valor += MoedaSped(I, "nValorTotalEstoque");
    }
    // Leaves out a product without positive stock or value, and also keeps the division below from
    // meeting a zero quantity.
    if (Quantidade <= Currency() || Valor <= Currency()) continue;
    TRegistroH010& R = B.CriaRegistroH010();
    R.COD_ITEM = Produto;
    R.UNID = Unidade;
    R.QTD = TDecimal::DeCurrency(Quantidade);
    // The unit price is derived from the totals: a value of 10 for 3 units gives 3.333333. VL_ITEM
    // keeps the exact 10, so the rounding does not reach the total.
    R.VL_UNIT = TDecimal::Quociente(TDecimal::DeCurrency(Valor), R.QTD, 6);
    R.VL_ITEM = Valor;
    R.IND_PROP = IndicadorPropriedadeSped(Tipo);
    R.COD_PART = Participante;
    R.COD_CTA = Conta;
    R.VL_ITEM_IR = TDecimal();
    MarcaProduto(Produto, Unidade);
    MarcaUnidade(Unidade);
  }
}

void TPreenchimentoSpedFiscal::BlocoK(bool Completo, bool EmTodoPeriodo) {
  // For an earlier period not even K001 is written, unless EmTodoPeriodo asks for the block. The
  // comparison of versions needs the enum to grow with the layouts.
  if (!EmTodoPeriodo && (VersaoLeiaute(FFim) < vlVersao009 || DecodeDate(FInicio).Ano < 2016)) return;
  Andamento("Gerando Registros K001");
  TBloco_K& B = FComponente.EscritorBlocoK();
  const bool ComSaldos = Ativo(FConjuntos.SaldoEstoque) && !FConjuntos.SaldoEstoque->IsEmpty();
  // Production orders belong to the complete layout; in the simplified one they neither count as
  // data nor are written.
  const bool ComOrdens = Completo && Ativo(FConjuntos.OrdemProducao) && !FConjuntos.OrdemProducao->IsEmpty();
  B.PegaRegistroK001().IND_MOV = ComSaldos || ComOrdens ? imComDados : imSemDados;
  B.PegaRegistroK010().IND_TP_LEIAUTE = Completo ? tlCompleto : tlSimplificado;
  Andamento("Gerando Registros K100");
  TRegistroK100& P = B.CriaRegistroK100();
  P.DT_INI = FInicio;
  P.DT_FIN = FFim;
  if (ComSaldos) {
    Andamento("Gerando Registros K200");
    TClientDataSet& S = *FConjuntos.SaldoEstoque;
    TClientDataSet& Produtos = FConjuntos.Produtos;
    for (S.First(); !S.Eof(); S.Next()) {
      const std::string Produto = TextoSped(S, "sCodigoProduto");
      // Puts Produtos on the stock's product so that its type can be read below; a balance whose
      // product is not in the set is skipped.
      if (!Produtos.Locate("CodigoProduto", {TValor::Texto(Produto)}, 0)) continue;
      const int TipoProduto = InteiroSped(Produtos, "CodigoTipoProduto");
      // Skipped before MarcaProduto, so a balance of these types does not bring its product into
      // 0200.
      if (TipoProduto == 7 || TipoProduto == 8 || TipoProduto == 9 || TipoProduto == 99) continue;
      MarcaProduto(Produto, "");
      const int Tipo = InteiroSped(S, "iFK_TipoEstoque");
      TRegistroK200& R = B.CriaRegistroK200();
      R.DT_EST = FFim;
      R.COD_ITEM = Produto;
      R.QTD = DecimalSped(S, "nSaldoEstoque");
      // The cast needs the enum's values to follow the codes 0, 1 and 2.
      R.IND_EST = static_cast<TEFDIndEstoque>(IndicadorPropriedadeSped(Tipo));
      if (Tipo != 1) R.COD_PART = ParticipanteEstoque(S);
    }
  }
  if (ComOrdens) Producao();
}

// Own orders give K230 with their consumptions in K235, orders made by a
// third party K250 with K255; each consumption of the period once.
void TPreenchimentoSpedFiscal::Producao() {
  Andamento("Gerando Registros K230");
  TBloco_K& B = FComponente.EscritorBlocoK();
  TClientDataSet& O = *FConjuntos.OrdemProducao;
  for (O.First(); !O.Eof(); O.Next()) {
    const std::string Produto = TextoSped(O, "CodigoProduto");
    const TDateTime Termino = DataSped(O, "DataTermino");
    const int Terceiro = InteiroSped(O, "FK_EntidadesTercerizada");
    MarcaProduto(Produto, "");
    const auto Consumos = Ativo(FConjuntos.InsumosConsumidosOP)
                              ? ConsumosSped(*FConjuntos.InsumosConsumidosOP, InteiroSped(O, "Pk"), FInicio, FFim)
                              : std::map<std::pair<TDateTime, std::string>, TDecimal>{};
    if (Terceiro == 0) {
      TRegistroK230& R = B.CriaRegistroK230();
      R.DT_INI_OP = DataSped(O, "DataInicio");
      // An order finished outside the period is written without an end date: in the file of March,
      // one finished on 2 April has 0 here.
      R.DT_FIN_OP = Termino >= FInicio && Termino <= FFim ? Termino : 0;
      R.COD_DOC_OP = TextoSped(O, "Codigo");
      R.COD_ITEM = Produto;
      R.QTD_ENC = DecimalSped(O, "QtdeProduzida");
      for (const auto& [Chave, Quantidade] : Consumos) {
        TRegistroK235& C = B.CriaRegistroK235();
        C.DT_SAIDA = Chave.first;
        C.COD_ITEM = Chave.second;
        C.QTD = Quantidade;
        // Each input needs a 0200 of its own, even if no note or balance mentions it.
        MarcaProduto(Chave.second, "");
      }
    } else {
      MarcaParticipante(Terceiro);
      TRegistroK250& R = B.CriaRegistroK250();
      // Unlike K230, this record takes one production date, so an order not yet finished gets the
      // period's last day.
      R.DT_PROD = Termino != 0 ? Termino : FFim;
      R.COD_ITEM = Produto;
      R.QTD = DecimalSped(O, "QtdeProduzida");
      for (const auto& [Chave, Quantidade] : Consumos) {
        TRegistroK255& C = B.CriaRegistroK255();
        C.DT_CONS = Chave.first;
        C.COD_ITEM = Chave.second;
        C.QTD = Quantidade;
        MarcaProduto(Chave.second, "");
      }
    }
  }
}

void TPreenchimentoSpedFiscal::Bloco1() {
  Andamento("Gerando Registros 1001");
  TBloco_1& B = FComponente.EscritorBloco1();
  B.PegaRegistro1001().IND_MOV = imComDados;
  TRegistro1010& R = B.CriaRegistro1010();
  // All these activities are answered "N" through pointers to the record's fields; a company that
  // has one of them needs its field set apart.
  for (std::string* C : {&R.IND_EXP, &R.IND_CCRF, &R.IND_COMB, &R.IND_USINA, &R.IND_VA, &R.IND_EE, &R.IND_CART,
                         &R.IND_FORM, &R.IND_AER, &R.IND_GIAF1, &R.IND_GIAF3, &R.IND_GIAF4})
    *C = "N";
  // Answered for periods ending after 2019 and left empty before, the same limit as for 0002.
  R.IND_REST_RESSARC_COMPL_ICMS = FFim > EncodeDate(2019, 12, 31) ? "N" : "";
}

}  // namespace RegrasSpedFiscal
