/*
 * Gathers label records for a chosen layout and prints them as text at line and column positions,
 * as a graphic report page or as thermal printer commands. SelecionaConfiguracao must come first,
 * then AdicionaEtiqueta for the labels, then ImprimeEtiquetas, which starts RelGerador; its
 * callback reaches RelGeradorRotinaImpressao, where FK_PADRAOETIQUETA picks the way to print. The
 * gathered records stay in cdsEtiquetasImprimir, and values are worked out from the current record
 * there and the current field in cdsCamposEtiqueta, so the cursors of both datasets matter. The
 * printer of ObtemImpressora and the settings of RelGerador are shared between layouts, so they
 * are saved, changed and put back as the layout kind changes.
 */
#include "Lib/printing/LibDMGeradorEtiquetas.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/printing/DMGeradorRelatorios.h"
#include "Lib/printing/EtiquetasTermicas.h"
#include "Lib/printing/FuncoesEtiquetas.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRaveEtiquetas.h"
#include "Lib/printing/KvRaveForm.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/FieldDef.h"
#include "platform/data/Params.h"
#include "platform/data/PedidoLayout.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesSql.h"
#include "platform/report/Banda.h"
#include "platform/report/Barras.h"
#include "platform/report/DadosImagem.h"
#include "platform/report/Unidades.h"

namespace {

// Values of FK_PADRAOETIQUETA. Values above PadraoGrafico are the thermal layouts, which is why
// the tests below compare with "> PadraoGrafico".
constexpr int PadraoTexto = 1;
constexpr int PadraoGrafico = 2;
// Compared with the printer's DriverImpressora when the graphic sheet and paper are worked out; it
// is not a value of FK_PADRAOETIQUETA.
constexpr int DriverEtiquetas = 8;

struct EGeradorEtiquetas : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A column absent from the dataset reads as an empty string, so callers cannot tell it from a
// blank one.
std::string Texto(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.FindField(Campo);
  return F ? F->AsString() : std::string();
}

// An absent column and a null value both read as 0, which the layout checks then treat as "not
// filled in".
double Decimal(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.FindField(Campo);
  return F && !F->IsNull() ? F->AsFloat() : 0;
}

// The fraction is cut, not rounded: 2.9 becomes 2.
int Inteiro(const TClientDataSet& D, const char* Campo) { return static_cast<int>(Decimal(D, Campo)); }

// Blanks around the flag are ignored but case is not: " S " is true, while "s", an empty text and
// an absent column are false.
bool Sim(const TClientDataSet& D, const char* Campo) { return Utf8::Apara(Texto(D, Campo)) == "S"; }

bool EhNumerico(TFieldType T) {
  return T == TFieldType::ftSmallint || T == TFieldType::ftInteger || T == TFieldType::ftLargeint ||
         T == TFieldType::ftFloat || T == TFieldType::ftCurrency || T == TFieldType::ftBCD;
}

// Reads the format of the current record of C. The values are given by position, so their order
// must follow the members of TFormatoCampoEtiqueta.
TFormatoCampoEtiqueta Formato(const TClientDataSet& C) {
  return {Inteiro(C, "INTEIROS"),          Inteiro(C, "DECIMAIS"),       Sim(C, "SEPARADORMILHAR"),
          Sim(C, "ZEROSAESQUERDA"),        Inteiro(C, "POSICAOINICIAL"), Inteiro(C, "POSICAOFINAL")};
}

// The PDF417 picture of a graphic label: 122 x 53 pixels, read from left to
// right turned by Rotacao degrees counter-clockwise, at least 3 columns.
std::string ImagemPdf417(const std::string& Valor, int Rotacao) {
  constexpr int Largura = 122, Altura = 53;
  cairo_surface_t* S = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Largura, Altura);
  cairo_t* Cr = cairo_create(S);
  cairo_set_source_rgb(Cr, 1, 1, 1);
  cairo_paint(Cr);
  Rel::TCodigoBarras Codigo;
  Codigo.Tipo = Rel::TTipoCodigoBarras::Pdf417;
  Codigo.Texto = Valor;
  Codigo.Rotacao = Rotacao;
  const bool Deitado = Rotacao == 90 || Rotacao == 270;
  // For a quarter turn the box has its sides swapped around the same centre: X 34.5, Y -34.5, 53
  // wide and 122 high, centred on (61, 26.5). Turned about that centre it covers the 122 x 53
  // picture exactly; the negative Y is intended.
  const Rel::TRetangulo Caixa = Deitado ? Rel::TRetangulo{(Largura - Altura) / 2.0, (Altura - Largura) / 2.0, Altura, Largura}
                                        : Rel::TRetangulo{0, 0, Largura, Altura};
  // Without smoothing, the edges of the bars stay pure black on white instead of grey, which
  // matters at so few pixels per module.
  cairo_set_antialias(Cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgb(Cr, 0, 0, 0);
  // The bars are gathered into one path and painted by the single cairo_fill that follows.
  for (const Rel::TRetangulo& B : Rel::BarrasCodigo(Codigo, Caixa, 3)) cairo_rectangle(Cr, B.X, B.Y, B.L, B.A);
  cairo_fill(Cr);
  cairo_destroy(Cr);
  // Pending drawing must reach the surface before its pixels are read for the PNG.
  cairo_surface_flush(S);
  // A failed PNG conversion gives an empty string, so the label gets no picture data and the print
  // goes on.
  const std::string Png = Rel::PngDaSuperficie(S).value_or(std::string());
  cairo_surface_destroy(S);
  return Png;
}

// Maps FK_FORMATOIMPRESSAOCAMPO to a barcode type. ImprimeGrafica calls it for 2 to 7, so 5 is the
// value that reaches Code128 through the default.
Rel::TTipoCodigoBarras TipoCodigoBarras(int Formato) {
  switch (Formato) {
    case 2: return Rel::TTipoCodigoBarras::Ean13;
    case 3: return Rel::TTipoCodigoBarras::UpcA;
    case 4: return Rel::TTipoCodigoBarras::Code39;
    case 6: return Rel::TTipoCodigoBarras::Interleaved2de5;
    case 7: return Rel::TTipoCodigoBarras::PostNet;
    default: return Rel::TTipoCodigoBarras::Code128;
  }
}

}  // namespace

// The one generator is built on the first call and shared by its callers, so a selected layout and
// its gathered labels last between calls.
TDMGeradorEtiquetas& ObtemGeradorEtiquetas() {
  static TDMGeradorEtiquetas Gerador;
  return Gerador;
}

// Both callbacks capture this, so the object must stay at its address as long as RelGerador can
// call them.
TDMGeradorEtiquetas::TDMGeradorEtiquetas() : RelGerador(nullptr) {
  RelGerador.NomeFilaImpressao = "Impressão de Etiquetas";
  RelGerador.CabecalhoPadrao = false;
  RelGerador.RodapePadrao = false;
  RelGerador.RotinaImpressao = [this] { RelGeradorRotinaImpressao(); };
  RelGerador.OnAfterReset = [this] { RelGeradorAfterReset(); };
  cdsConfigEtiquetas.ProviderName = "dspConfigEtiquetas";
  cdsTodosCamposEtiqueta.ProviderName = "dspTodosCamposEtiqueta";
  cdsLeDadosEtiqueta.ProviderName = "dspDadosLayout";
  // Holds one page of text output. The index on line and column makes a walk through it go down
  // the page and from left to right, whatever the order in which the texts were added.
  cdsBuffer.FieldDefs = {TFieldDef{"Linha", TFieldType::ftInteger}, TFieldDef{"Coluna", TFieldType::ftInteger},
                         TFieldDef{"Texto", TFieldType::ftString, 250}};
  cdsBuffer.CreateDataSet();
  cdsBuffer.SetIndexFieldNames("Linha;Coluna");
}

// The nested datasets hang on fields of cdsConfigEtiquetas, so they are detached before the
// members are destroyed.
TDMGeradorEtiquetas::~TDMGeradorEtiquetas() {
  cdsCamposEtiqueta.SetDataSetField(nullptr);
  cdsImagensEtiqueta.SetDataSetField(nullptr);
}

namespace {

// Opens a dataset for one key. FetchParams has to come before the search for PK, as it brings the
// parameters from the provider; without a PK parameter the dataset is opened all the same.
void AbreComPk(TKvClientDataSet& D, int Pk) {
  D.Close();
  D.RemoteServer = KvAmbiente().RemoteServer;
  D.FetchParams();
  if (TParam* P = D.Params.FindParam("PK")) P->Value = TValor::Inteiro32(Pk);
  D.Reabre();
}

}  // namespace

// Makes Pk the current layout, adapts the printer and RelGerador to its kind, and drops the labels
// gathered so far.
void TDMGeradorEtiquetas::SelecionaConfiguracao(int Pk) {
  // Forgetting the last key forces the next AdicionaEtiqueta to read again, since the same key can
  // give other columns under another layout.
  UltimoPkLido = 0;
  FParametrosLidos.clear();
  PkConfiguracao = Pk;
  // Detached before cdsConfigEtiquetas is closed and attached again once it is open, because the
  // nested data lives in its fields.
  cdsCamposEtiqueta.SetDataSetField(nullptr);
  cdsImagensEtiqueta.SetDataSetField(nullptr);
  AbreComPk(cdsConfigEtiquetas, Pk);
  AbreComPk(cdsTodosCamposEtiqueta, Pk);
  cdsCamposEtiqueta.SetDataSetField(&cdsConfigEtiquetas.FieldByName("qCamposEtiqueta"));
  cdsImagensEtiqueta.SetDataSetField(&cdsConfigEtiquetas.FieldByName("QImagensEtiquetas"));
  cdsCamposEtiqueta.SetIndexFieldNames("LINHA;COLUNA");
  cdsImagensEtiqueta.SetIndexFieldNames("ORDEM");
  RelGerador.NomeFilaImpressao = Texto(cdsConfigEtiquetas, "DESCRICAO");
  const int Padrao = Inteiro(cdsConfigEtiquetas, "FK_PADRAOETIQUETA");
  // The printer is shared, so the mode is written for the other layouts too; otherwise a text or
  // thermal layout would inherit the mode of a graphic one.
  ObtemImpressora().Modo = Padrao == PadraoGrafico ? 8 : 0;
  RelGerador.ImpressaoBruta = Padrao > PadraoGrafico;
  // Thermal layouts send raw commands, so headers, footers, copies and compression of the report
  // are switched off. The settings are saved first, and the next text or graphic layout gets them
  // back through DevolveRelatorio.
  if (Padrao > PadraoGrafico) {
    GuardaRelatorio();
    RelGerador.CabecalhoPadrao = RelGerador.RodapePadrao = RelGerador.PermiteIntervalo = false;
    RelGerador.PermiteCopias = RelGerador.PermiteCompactar = RelGerador.Compacta = false;
    RelGerador.ForcaEjectFimRelatorio = RelGerador.SomenteEmail = RelGerador.ImpressaoObrigatoria = false;
    RelGerador.ImprimeApenasSelecao = RelGerador.ReiniciaImpressora = false;
    RelGerador.LinhaInicialCabecalho = 0;
    RelGerador.LinhaRodape = 65000;
    RelGerador.Copias = 1;
  } else {
    DevolveRelatorio();
  }
  // The records gathered for the previous layout have the columns of its SQL and cannot be mixed
  // with the new ones.
  LimpaBuffers();
}

void TDMGeradorEtiquetas::GuardaRelatorio() {
  // With two thermal layouts in a row, a second save would store the settings already changed for
  // the first and lose the real ones.
  if (FAjustesGuardados) return;
  const TKvRelatorio& R = RelGerador;
  // Filled by position: the order must match the members of TAjustesRelatorio, or DevolveRelatorio
  // puts values back in the wrong settings.
  FAjustes = {R.CabecalhoPadrao, R.RodapePadrao, R.PermiteIntervalo, R.PermiteCopias, R.PermiteCompactar,
              R.Compacta, R.ForcaEjectFimRelatorio, R.SomenteEmail, R.ImpressaoObrigatoria, R.ImprimeApenasSelecao,
              R.ReiniciaImpressora, R.LinhaInicialCabecalho, R.LinhaRodape, R.Copias};
  FAjustesGuardados = true;
}

void TDMGeradorEtiquetas::DevolveRelatorio() {
  // ImprimeTermica turns SemConfiguracao on. It is turned off here just when that method did it,
  // so a value set by a caller survives. This stands before the early return because it does not
  // depend on saved settings.
  if (FSemConfiguracaoTermica) {
    RelGerador.SemConfiguracao = false;
    FSemConfiguracaoTermica = false;
  }
  if (!FAjustesGuardados) return;
  TKvRelatorio& R = RelGerador;
  const TAjustesRelatorio& A = FAjustes;
  R.CabecalhoPadrao = A.CabecalhoPadrao;
  R.RodapePadrao = A.RodapePadrao;
  R.PermiteIntervalo = A.PermiteIntervalo;
  R.PermiteCopias = A.PermiteCopias;
  R.PermiteCompactar = A.PermiteCompactar;
  R.Compacta = A.Compacta;
  R.ForcaEjectFimRelatorio = A.ForcaEjectFimRelatorio;
  R.SomenteEmail = A.SomenteEmail;
  R.ImpressaoObrigatoria = A.ImpressaoObrigatoria;
  R.ImprimeApenasSelecao = A.ImprimeApenasSelecao;
  R.ReiniciaImpressora = A.ReiniciaImpressora;
  R.LinhaInicialCabecalho = A.LinhaInicialCabecalho;
  R.LinhaRodape = A.LinhaRodape;
  R.Copias = A.Copias;
  FAjustesGuardados = false;
}

// Clearing the field definitions along with the data lets AdicionaEtiqueta and ImprimeGrafica
// build the structure anew. A closed cdsEtiquetasImprimir also tells RelGeradorRotinaImpressao
// that there is nothing to print.
void TDMGeradorEtiquetas::LimpaBuffers() {
  for (TKvClientDataSet* D : {&cdsEtiquetasImprimir, &cdsBufferGrafica}) {
    D->Close();
    D->SetIndexFieldNames("");
    D->FieldDefs.clear();
  }
}

// Reads the data of one key, unless it was the last one read, and appends it to the labels to
// print. A quantity below 1 adds nothing, and a call without a selected layout throws.
bool TDMGeradorEtiquetas::AdicionaEtiqueta(int Pk, int Quantidade, const std::vector<TCampoCalculado>& Calculados) {
  if (PkConfiguracao == 0) throw EGeradorEtiquetas("Configuracao de Etiqueta não definida.");
  if (Quantidade < 1) return false;
  const std::vector<std::string> Salvos = ParametrosSql;
  // LeDadosEtiqueta appends "iPk=..." to ParametrosSql. The destructor puts the caller's list back
  // on every way out, also when the read throws; without it each key would leave one more entry.
  struct TRestaura {
    std::vector<std::string>& Destino;
    const std::vector<std::string>& Origem;
    ~TRestaura() { Destino = Origem; }
  } Restaura{ParametrosSql, Salvos};

  // The same key with the same parameters reuses the data already read. The parameters are
  // compared as the caller gave them, without the iPk entry, hence the copy kept from Salvos
  // below.
  if (Pk != UltimoPkLido || ParametrosSql != FParametrosLidos) {
    // Cleared before the read so that a failure does not leave the old key looking valid; the new
    // key is stored after success.
    UltimoPkLido = 0;
    LeDadosEtiqueta(Pk);
    UltimoPkLido = Pk;
    FParametrosLidos = Salvos;
  }
  TKvClientDataSet& B = cdsEtiquetasImprimir;
  if (!B.Active()) {
    // The first label fixes the structure for the whole batch. The quantity column is added last,
    // so the copy by position below still lines up with the data read.
    B.FieldDefs = cdsLeDadosEtiqueta.FieldDefs;
    B.FieldDefs.push_back(TFieldDef{"CalcQtdeEtiquetasImprimir", TFieldType::ftInteger});
    B.CreateDataSet();
  }
  const bool Termica = Inteiro(cdsConfigEtiquetas, "FK_PADRAOETIQUETA") > PadraoGrafico;
  const bool ComDados = !cdsLeDadosEtiqueta.IsEmpty();
  // A thermal layout gets one record carrying the quantity, the others one record per copy: a
  // quantity of 3 gives one record holding 3, or three records. When the query found no row, the
  // records are still added, with blank fields.
  for (int Copia = 0; Copia < (Termica ? 1 : Quantidade); ++Copia) {
    B.Append();
    if (ComDados)
      for (int I = 0; I < cdsLeDadosEtiqueta.FieldCount() && I < B.FieldCount(); ++I)
        B.Fields(I).SetValue(cdsLeDadosEtiqueta.Fields(I).Value());
    if (Termica) B.FieldByName("CalcQtdeEtiquetasImprimir").SetAsInteger(Quantidade);
    B.Post();
  }
  if (!Calculados.empty()) {
    B.Edit();
    for (const TCampoCalculado& C : Calculados)
      if (TField* F = B.FindField(Utf8::Apara(C.Nome))) F->SetValue(C.Valor);
    B.Post();
  }
  return false;
}

// Runs the query of the layout for one key. It leaves the iPk entry in ParametrosSql, which
// AdicionaEtiqueta removes.
void TDMGeradorEtiquetas::LeDadosEtiqueta(int Pk) {
  ParametrosSql.push_back("iPk=" + std::to_string(Pk));
  const std::string Sql = Texto(cdsConfigEtiquetas, "TEXTOSQL");
  // Each parameter named in the SQL needs a "name=value" line with a value that is not blank.
  // Names are trimmed and compared without case, so "iPk=15" serves a parameter written IPK, while
  // "iPk=" does not.
  for (const std::string& Nome : ParametrosDoSql(Sql)) {
    bool Achou = false;
    for (const std::string& Linha : ParametrosSql) {
      const size_t Igual = Linha.find('=');
      if (Igual != std::string::npos && Utf8::IguaisSemCaixa(Utf8::Apara(Linha.substr(0, Igual)), Nome) &&
          !Utf8::Apara(Linha.substr(Igual + 1)).empty())
        Achou = true;
    }
    if (!Achou) throw EGeradorEtiquetas("Sql não pode ser executado.");
  }
  TParams Ligados;
  LigaParametrosRelatorio(Sql, ParametrosSql, Ligados);
  cdsLeDadosEtiqueta.Close();
  cdsLeDadosEtiqueta.RemoteServer = KvAmbiente().RemoteServer;
  // The command is a coded request with the layout key and the fields in use, not the SQL text;
  // the SQL read above serves to check and bind the parameters.
  cdsLeDadosEtiqueta.CommandText = CodificaPedidoLayout({TTipoLayout::Etiqueta, PkConfiguracao, CamposUsados()});
  cdsLeDadosEtiqueta.Params = Ligados;
  cdsLeDadosEtiqueta.Open();
}

// Takes in the sort fields as well as those of the layout, because RelGeradorRotinaImpressao sorts
// the labels by CamposOrdenacao. The walk leaves cdsTodosCamposEtiqueta at its end.
std::vector<std::string> TDMGeradorEtiquetas::CamposUsados() {
  std::vector<std::pair<std::string, std::string>> Campos;
  for (cdsTodosCamposEtiqueta.First(); !cdsTodosCamposEtiqueta.Eof(); cdsTodosCamposEtiqueta.Next())
    Campos.emplace_back(Texto(cdsTodosCamposEtiqueta, "CAMPO"), Texto(cdsTodosCamposEtiqueta, "EXPRESSAO"));
  return ListaCamposUsados(CamposOrdenacao, Campos);
}

// A layout on which no label can be placed is refused before the print starts.
void TDMGeradorEtiquetas::ConfereLayout() {
  // Thermal layouts are not checked here. Text and graphic ones need at least one column, and text
  // ones also at least one line on the page where a label can start.
  const int Padrao = Inteiro(cdsConfigEtiquetas, "FK_PADRAOETIQUETA");
  if (Padrao > PadraoGrafico) return;
  const bool SemLugar =
      Inteiro(cdsConfigEtiquetas, "COLUNAS") < 1 ||
      (Padrao == PadraoTexto &&
       LinhasIniciaisEtiquetas(Inteiro(cdsConfigEtiquetas, "LINHASPORPAGINA"), Inteiro(cdsConfigEtiquetas, "MARGEMSUPERIOR"),
                               Inteiro(cdsConfigEtiquetas, "MARGEMINFERIOR"), Inteiro(cdsConfigEtiquetas, "ALTURA"))
           .empty());
  if (SemLugar)
    throw EGeradorEtiquetas("A configuração de etiqueta \"" + Utf8::Apara(Texto(cdsConfigEtiquetas, "DESCRICAO")) +
                            "\" não comporta nenhuma etiqueta: confira colunas, altura e margens.");
}

// Prints the gathered labels and returns the result of RelGerador.Imprime. With LimpaAoFinal false
// the labels stay and can be printed again.
bool TDMGeradorEtiquetas::ImprimeEtiquetas(bool LimpaAoFinal) {
  TKvPrinter& P = ObtemImpressora();
  const bool Grafica = Inteiro(cdsConfigEtiquetas, "FK_PADRAOETIQUETA") == PadraoGrafico;
  // Declared before ConfereLayout, so the cleaning also runs when the layout is refused or the
  // print throws. SemConfiguracao is tested at that moment, not at the start: the mode is left
  // alone when the flag is on by then, even if the print itself turned it on.
  struct TFim {
    TDMGeradorEtiquetas& G;
    bool Limpa;
    ~TFim() {
      G.ParametrosSql.clear();
      if (!G.RelGerador.SemConfiguracao) ObtemImpressora().Modo = 0;
      if (Limpa) G.LimpaBuffers();
    }
  } Fim{*this, LimpaAoFinal};
  ConfereLayout();
  // With SemConfiguracao on, the printer name and output file of the previous run are kept, and
  // the graphic mode is set again. Otherwise both names are cleared so that this run starts
  // without them.
  if (RelGerador.SemConfiguracao) {
    if (Grafica) P.Modo = 8;
  } else {
    P.NomeImpressora.clear();
    RelGerador.ArquivoRelatorio.clear();
  }
  return RelGerador.Imprime();
}

void TDMGeradorEtiquetas::RelGeradorAfterReset() {
  // Line spacing and compression concern text layouts alone; the other kinds leave the printer as
  // the reset left it.
  if (Inteiro(cdsConfigEtiquetas, "FK_PADRAOETIQUETA") != PadraoTexto) return;
  TKvPrinter& P = ObtemImpressora();
  // Values other than 6, an empty field included, give eight lines per inch.
  if (Inteiro(cdsConfigEtiquetas, "LINHASPORPOLEGADA") == 6)
    P.SeisLinhasPorPolegada();
  else
    P.OitoLinhasPorPolegada();
  RelGerador.Relatorio132Colunas = true;
  RelGerador.Compacta = Sim(cdsConfigEtiquetas, "COMPACTADO");
}

// Called by RelGerador during Imprime. The labels are sorted here, once all are gathered, so the
// order in which they were added matters only where CamposOrdenacao does not decide.
void TDMGeradorEtiquetas::RelGeradorRotinaImpressao() {
  if (!cdsEtiquetasImprimir.Active()) return;
  cdsEtiquetasImprimir.SetIndexFieldNames(CamposOrdenacao);
  cdsEtiquetasImprimir.First();
  switch (Inteiro(cdsConfigEtiquetas, "FK_PADRAOETIQUETA")) {
    case PadraoTexto: ImprimeTexto(); break;
    case PadraoGrafico: ImprimeGrafica(); break;
    default: ImprimeTermica(); break;
  }
}

// Gives the interpreter the value of a name from the current label record. Valor starts empty, so
// a name for which nothing is stored gives an empty text.
std::string TDMGeradorEtiquetas::Resolve(const std::string& Nome) const {
  std::string Valor;
  ValorCampoParaFormula(Nome, cdsEtiquetasImprimir, Valor);
  return Valor;
}

// Formats a value of the current label by the rules of the current layout field, so both datasets
// must stand on the wanted records.
std::string TDMGeradorEtiquetas::FormataCampoEtiqueta(const std::string& Campo) {
  const TClientDataSet& C = cdsCamposEtiqueta;
  const TField& F = cdsEtiquetasImprimir.FieldByName(Utf8::Apara(Campo));
  const TFieldType Tipo = F.DataType();
  const bool Ano4 = Sim(C, "ANO4DIGITOS");
  // A null number is formatted as 0 rather than left blank.
  if (EhNumerico(Tipo)) return FormataNumeroEtiqueta(F.IsNull() ? 0 : F.AsFloat(), Formato(C));
  if (Tipo == TFieldType::ftDate) return DataParaTexto(Ano4, F.IsNull() ? DataNula() : F.AsDateTime());
  if (Tipo == TFieldType::ftTime) return F.IsNull() ? std::string() : FormatDateTime("hh:nn:ss", F.AsDateTime());
  if (Tipo == TFieldType::ftDateTime) {
    const TDateTime Valor = F.IsNull() ? 0 : F.AsDateTime();
    // The whole part of the value is the day and the fraction the time. With a day, only the date
    // is printed; without one, only the time: 0.5 gives 12:00:00. A null value counts as 0 and
    // gives 00:00:00, whereas a null ftTime field gives an empty text.
    return std::trunc(Valor) != 0 ? DataParaTexto(Ano4, std::trunc(Valor)) : FormatDateTime("hh:nn:ss", Valor);
  }
  return CortaPosicoesEtiqueta(F.AsString(), Inteiro(C, "POSICAOINICIAL"), Inteiro(C, "POSICAOFINAL"));
}

std::string TDMGeradorEtiquetas::FormataExpressaoEtiqueta(const std::string& Expressao) {
  const TClientDataSet& C = cdsCamposEtiqueta;
  const std::string R = KvInterpretador.AvaliaComMetodo(Expressao, [this](const std::string& N) { return Resolve(N); });
  // Quotes decide how a result is treated: a quoted "0012" is text, keeps its zeros and is cut by
  // position, while an unquoted 0012 is formatted as a number. Anything else is returned
  // unchanged.
  if (TKvInterpretador::EhTextoEntreAspas(R))
    return CortaPosicoesEtiqueta(TKvInterpretador::TiraAspas(R), Inteiro(C, "POSICAOINICIAL"), Inteiro(C, "POSICAOFINAL"));
  if (EhNumeroValido(R, ".")) return FormataNumeroEtiqueta(StrToNumero(R), Formato(C));
  return R;
}

// For text layouts the expression wins over the field and the field over the fixed text.
// ValorGrafica uses the opposite order, so a layout field with more than one of them filled in
// prints differently in each kind.
std::string TDMGeradorEtiquetas::ValorTexto() {
  const std::string Expressao = Texto(cdsCamposEtiqueta, "EXPRESSAO");
  if (!Utf8::Apara(Expressao).empty()) return FormataExpressaoEtiqueta(Expressao);
  const std::string Campo = Texto(cdsCamposEtiqueta, "CAMPO");
  if (!Utf8::Apara(Campo).empty()) return FormataCampoEtiqueta(Campo);
  return Texto(cdsCamposEtiqueta, "TEXTOFIXO");
}

std::string TDMGeradorEtiquetas::ValorGrafica() {
  // Not trimmed, unlike the other two: a fixed text of blanks counts as filled in and hides the
  // field and the expression.
  const std::string Fixo = Texto(cdsCamposEtiqueta, "TEXTOFIXO");
  if (!Fixo.empty()) return Fixo;
  const std::string Campo = Texto(cdsCamposEtiqueta, "CAMPO");
  if (!Utf8::Apara(Campo).empty()) return FormataCampoEtiqueta(Campo);
  const std::string Expressao = Texto(cdsCamposEtiqueta, "EXPRESSAO");
  return Utf8::Apara(Expressao).empty() ? std::string() : FormataExpressaoEtiqueta(Expressao);
}

// Works out all values first, then lays them out in pages and prints page by page.
void TDMGeradorEtiquetas::ImprimeTexto() {
  const TClientDataSet& L = cdsConfigEtiquetas;
  TPaginaEtiquetasTexto Pagina{Inteiro(L, "LINHASPORPAGINA"), Inteiro(L, "MARGEMSUPERIOR"), Inteiro(L, "MARGEMINFERIOR"),
                               Inteiro(L, "ALTURA"),          Inteiro(L, "LARGURA"),        Inteiro(L, "COLUNAS")};
  // Positions and values are gathered in separate walks over cdsCamposEtiqueta and matched by
  // index in the lambda below, so both walks must see the fields in the same order.
  std::vector<std::pair<int, int>> Posicoes;
  for (cdsCamposEtiqueta.First(); !cdsCamposEtiqueta.Eof(); cdsCamposEtiqueta.Next())
    Posicoes.emplace_back(Inteiro(cdsCamposEtiqueta, "LINHA"), Inteiro(cdsCamposEtiqueta, "COLUNA"));
  std::vector<std::vector<std::string>> Valores;
  for (cdsEtiquetasImprimir.First(); !cdsEtiquetasImprimir.Eof(); cdsEtiquetasImprimir.Next()) {
    std::vector<std::string>& Etiqueta = Valores.emplace_back();
    for (cdsCamposEtiqueta.First(); !cdsCamposEtiqueta.Eof(); cdsCamposEtiqueta.Next())
      Etiqueta.push_back(ValorTexto());
  }
  const auto Paginas = PaginasEtiquetasTexto(Pagina, Posicoes, EtiquetasSaltar, static_cast<int>(Valores.size()),
                                             [&Valores](int E, int C) {
                                               return Valores[static_cast<size_t>(E)][static_cast<size_t>(C)];
                                             });
  TKvPrinter& P = ObtemImpressora();
  for (const auto& Entradas : Paginas) {
    // Emptied for each page, since line numbers start over and texts of two pages would otherwise
    // be sorted together.
    cdsBuffer.Close();
    cdsBuffer.CreateDataSet();
    for (const TEntradaTexto& E : Entradas) {
      cdsBuffer.Append();
      cdsBuffer.FieldByName("Linha").SetAsInteger(E.Linha);
      cdsBuffer.FieldByName("Coluna").SetAsInteger(E.Coluna);
      cdsBuffer.FieldByName("Texto").SetAsString(E.Texto);
      cdsBuffer.Post();
    }
    for (cdsBuffer.First(); !cdsBuffer.Eof(); cdsBuffer.Next())
      if (!P.ImprimeNaPosicao(static_cast<std::uint16_t>(cdsBuffer.FieldByName("Linha").AsInteger()),
                              static_cast<std::uint16_t>(cdsBuffer.FieldByName("Coluna").AsInteger()), false,
                              cdsBuffer.FieldByName("Texto").AsString()))
        return;
  }
}

// Sets up page, region and band from the layout, fills cdsBufferGrafica with one record per label,
// then adds the drawings and the fields to the band.
void TDMGeradorEtiquetas::ImprimeGrafica() {
  const TClientDataSet& L = cdsConfigEtiquetas;
  const TKvPrinter& P = ObtemImpressora();
  const double Altura = Decimal(L, "ALTURA"), Largura = Decimal(L, "LARGURA");
  const int Colunas = Inteiro(L, "COLUNAS");
  const TFolhaEtiquetasGrafica Folha =
      FolhaEtiquetasGrafica(Altura, Largura, Colunas, Decimal(L, "MARGEMSUPERIOR"), Decimal(L, "MARGEMESQUERDA"),
                            Sim(L, "PAPELCARTA"), P.DriverImpressora == DriverEtiquetas, !P.ArquivoSaida.empty());
  TKvRaveEtiquetas& Folhas = TKvRaveEtiquetas::Obtem();
  if (!Folhas.Pagina()) throw EGeradorEtiquetas("Página não localizada.");
  Folhas.DefinePapel(Sim(L, "PAPELCARTA"), Folha.Rolo, P.DriverImpressora == DriverEtiquetas, Altura);
  TRegiaoForm* Regiao = Folhas.Regiao();
  if (!Regiao) throw EGeradorEtiquetas("Região não localizada.");
  Rel::TBanda* Banda = Folhas.Banda();
  if (!Banda) throw EGeradorEtiquetas("DataBand não localizada.");
  Regiao->Topo = Decimal(L, "MARGEMSUPERIOR");
  Regiao->Esquerda = Decimal(L, "MARGEMESQUERDA");
  Regiao->Altura = Folha.AlturaImpressao;
  Regiao->Largura = Folha.LarguraImpressao;
  Banda->Colunas = Colunas;
  // The band takes report units and so its millimetre sizes are converted, while the region above
  // receives the layout values as they are.
  Banda->Altura = Rel::UnidadesDeMm(Altura);
  // On a roll the column width is the one worked out for the whole band; on sheets it is the width
  // of a label.
  Banda->LarguraColuna = Rel::UnidadesDeMm(Folha.Rolo ? Folha.LarguraBanda : Largura);
  Banda->EspacoColunas = Rel::UnidadesDeMm(Folha.EspacoColunas);

  TKvClientDataSet& G = cdsBufferGrafica;
  G.Close();
  // The buffer has one column per layout field, named after its key: PK 12 gives "Campo12". The
  // elements added at the end use the same names to find their data, so both places must build
  // them alike.
  G.FieldDefs = {TFieldDef{"PK", TFieldType::ftInteger}};
  for (cdsCamposEtiqueta.First(); !cdsCamposEtiqueta.Eof(); cdsCamposEtiqueta.Next()) {
    const std::string Nome = "Campo" + std::to_string(Inteiro(cdsCamposEtiqueta, "PK"));
    // Format 9 holds PNG bytes of a PDF417 code and needs a blob; the other formats hold text of
    // up to 1000 characters.
    if (Inteiro(cdsCamposEtiqueta, "FK_FORMATOIMPRESSAOCAMPO") == 9)
      G.FieldDefs.push_back(TFieldDef{Nome, TFieldType::ftBlob});
    else
      G.FieldDefs.push_back(TFieldDef{Nome, TFieldType::ftString, 1000});
  }
  G.CreateDataSet();
  // Blank records take up the places already used on a sheet: with EtiquetasSaltar 3 the first
  // label falls on the fourth place. A roll has no used places, so nothing is skipped there.
  if (!Folha.Rolo)
    for (int I = 0; I < EtiquetasSaltar; ++I) {
      G.Append();
      G.Post();
    }
  for (cdsEtiquetasImprimir.First(); !cdsEtiquetasImprimir.Eof(); cdsEtiquetasImprimir.Next()) {
    G.Append();
    for (cdsCamposEtiqueta.First(); !cdsCamposEtiqueta.Eof(); cdsCamposEtiqueta.Next()) {
      TField& F = G.FieldByName("Campo" + std::to_string(Inteiro(cdsCamposEtiqueta, "PK")));
      const std::string Valor = ValorGrafica();
      if (Inteiro(cdsCamposEtiqueta, "FK_FORMATOIMPRESSAOCAMPO") == 9)
        F.SetAsString(Valor.empty() ? std::string() : ImagemPdf417(Valor, Inteiro(cdsCamposEtiqueta, "ROTACAO")));
      else
        F.SetAsString(Valor);
    }
    G.Post();
  }
  // Only the address is handed over, so cdsBufferGrafica must stay open until the pages have been
  // made; LimpaBuffers may close it after that.
  Folhas.DataView = &G;

  for (cdsImagensEtiqueta.First(); !cdsImagensEtiqueta.Eof(); cdsImagensEtiqueta.Next()) {
    const TClientDataSet& I = cdsImagensEtiqueta;
    const double X = Decimal(I, "ESQUERDA"), Y = Decimal(I, "TOPO"), W = Decimal(I, "LARGURA"),
                 H = Decimal(I, "ALTURA"), E = Decimal(I, "ESPESSURALINHA");
    const Rel::TCor Cor = CorDoTexto(Texto(I, "COR")), Borda = CorDoTexto(Texto(I, "CORBORDA"));
    const std::string Nome = "Imagem" + std::to_string(Inteiro(I, "PK"));
    // Types 3 and 4 are type 2 with the height or the width set to 0, giving level and upright
    // lines. Types 5 and 7 use the height for both sides, giving a square and a circle, and ignore
    // the width. Unknown types are skipped.
    switch (Inteiro(I, "FK_TIPOIMAGEM")) {
      case 1: Folhas.AdicionaImagem(Texto(I, "IMAGEM"), X, Y, W, H); break;
      case 2: Folhas.AdicionaLinha(Nome, Cor, E, X, Y, W, H); break;
      case 3: Folhas.AdicionaLinha(Nome, Cor, E, X, Y, W, 0); break;
      case 4: Folhas.AdicionaLinha(Nome, Cor, E, X, Y, 0, H); break;
      case 5: Folhas.AdicionaRetangulo(Nome, Borda, Cor, E, X, Y, H, H); break;
      case 6: Folhas.AdicionaRetangulo(Nome, Borda, Cor, E, X, Y, W, H); break;
      case 7: Folhas.AdicionaElipse(Nome, Borda, Cor, E, X, Y, H, H); break;
      case 8: Folhas.AdicionaElipse(Nome, Borda, Cor, E, X, Y, W, H); break;
      default: break;
    }
  }

  for (cdsCamposEtiqueta.First(); !cdsCamposEtiqueta.Eof(); cdsCamposEtiqueta.Next()) {
    const TClientDataSet& C = cdsCamposEtiqueta;
    const std::string Nome = "Campo" + std::to_string(Inteiro(C, "PK"));
    const double X = Decimal(C, "COLUNA"), Y = Decimal(C, "LINHA"), W = Decimal(C, "COMPRIMENTO"),
                 H = Decimal(C, "ALTURA");
    Rel::TFonte Fonte;
    const std::string NomeFonte = Utf8::Apara(Texto(C, "NOMEFONTE"));
    // A blank name or a size of 0 or less keeps the default of TFonte.
    if (!NomeFonte.empty()) Fonte.Nome = NomeFonte;
    if (Inteiro(C, "TAMANHOFONTE") > 0) Fonte.Tamanho = Inteiro(C, "TAMANHOFONTE");
    Fonte.Cor = CorDoTexto(Texto(C, "CORFONTE"));
    Fonte.Negrito = Sim(C, "FONTENEGRITO");
    Fonte.Italico = Sim(C, "FONTEITALICO");
    Fonte.Sublinhado = Sim(C, "FONTESUBLINHADO");
    const std::string Alinhamento = Utf8::Apara(Texto(C, "ALINHAMENTO"));
    const int Rotacao = Inteiro(C, "ROTACAO");
    const int FormatoImpressao = Inteiro(C, "FK_FORMATOIMPRESSAOCAMPO");
    switch (FormatoImpressao) {
      // Nome goes in twice, as the element's name and as the buffer column it shows.
      case 1: Folhas.AdicionaTexto(Rotacao, Nome, Fonte, Alinhamento, Nome, X, Y, W, H); break;
      case 8: Folhas.AdicionaMemo(Nome, Fonte, Alinhamento, Nome, X, Y, W, H); break;
      case 2:
      case 3:
      case 4:
      case 5:
      case 6:
      case 7:
        // Height comes before width here, the other way round from the text, memo and image calls.
        Folhas.AdicionaCodigoBarras(Rotacao, TipoCodigoBarras(FormatoImpressao), Nome, Alinhamento, Nome, X, Y, H, W);
        break;
      case 9: Folhas.AdicionaImagemDados(Nome, Nome, X, Y, W, H); break;
      default: break;
    }
  }
}

// Turns layout, fields and drawings into plain structures, then lets TComandosTermicos build the
// commands and send them through the callback.
void TDMGeradorEtiquetas::ImprimeTermica() {
  const TClientDataSet& L = cdsConfigEtiquetas;
  TLayoutTermico Layout{Inteiro(L, "FK_PADRAOETIQUETA"), Inteiro(L, "COLUNAS"),
                        Inteiro(L, "LARGURA"),           Inteiro(L, "MARGEMESQUERDA"),
                        Inteiro(L, "ALTURA"),            Inteiro(L, "ESPACOENTRECARREIRAS"),
                        Inteiro(L, "TEMPERATURA")};
  std::vector<TCampoTermico> Campos;
  for (cdsCamposEtiqueta.First(); !cdsCamposEtiqueta.Eof(); cdsCamposEtiqueta.Next()) {
    const TClientDataSet& C = cdsCamposEtiqueta;
    // Filled by position, so the order must follow the members of TCampoTermico. Just the
    // expression is passed on; the CAMPO and TEXTOFIXO columns are not read for thermal layouts.
    Campos.push_back({Texto(C, "EXPRESSAO"), Inteiro(C, "FK_FORMATOIMPRESSAOCAMPO"), Inteiro(C, "LINHA"),
                      Inteiro(C, "COLUNA"), Inteiro(C, "ROTACAO"), Inteiro(C, "FONTE"), Inteiro(C, "SUBTIPOFONTE"),
                      Sim(C, "REVERSO"), Inteiro(C, "ALTURA"), Inteiro(C, "COMPRIMENTO"),
                      Inteiro(C, "LARGURABARRALARGA"), Inteiro(C, "LARGURABARRAFINA"), Sim(C, "CODBARRASVISIVEL")});
  }
  std::vector<TItemTermico> Itens;
  for (cdsImagensEtiqueta.First(); !cdsImagensEtiqueta.Eof(); cdsImagensEtiqueta.Next()) {
    const TClientDataSet& I = cdsImagensEtiqueta;
    Itens.push_back({Inteiro(I, "PK"), Inteiro(I, "FK_TIPOIMAGEM"), Inteiro(I, "TOPO"), Inteiro(I, "ESQUERDA"),
                     Inteiro(I, "ALTURA"), Inteiro(I, "LARGURA"), Inteiro(I, "ESPESSURALINHA")});
  }
  TComandosTermicos Comandos(Layout, std::move(Campos), std::move(Itens), [this](const std::string& Texto) {
    TKvPrinter& P = ObtemImpressora();
    // The position goes back to the origin before each block, as the commands carry their own
    // coordinates and the printer must not move on from the block before.
    P.AtribuiPosicao(0, 0);
    P.ImprimeNaPosicao(0, 0, false, Texto);
    // Records that the flag was off before it is turned on, so DevolveRelatorio can undo it. On
    // later blocks the flag is already on and the note stays as it was.
    if (!RelGerador.SemConfiguracao) FSemConfiguracaoTermica = true;
    RelGerador.SemConfiguracao = true;
  });
  // The local name hides the method, hence the explicit this-> inside the lambda.
  const TMacroMetodo Resolve = [this](const std::string& N) { return this->Resolve(N); };
  // The expressions are resolved from the current record, so each one is added while the cursor
  // stands on it. The quantity is the one AdicionaEtiqueta stored instead of repeating the record.
  for (cdsEtiquetasImprimir.First(); !cdsEtiquetasImprimir.Eof(); cdsEtiquetasImprimir.Next())
    Comandos.AdicionaRegistro(cdsEtiquetasImprimir.FieldByName("CalcQtdeEtiquetasImprimir").AsInteger(), Resolve);
  // Has to come after the last record, and while Resolve and the datasets are still in place.
  Comandos.Finaliza();
}
