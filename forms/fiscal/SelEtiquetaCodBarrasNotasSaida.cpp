/*
 * Runs a form that is in one of two states, told apart by cdsNotas.Active(): closed, the filter
 * panel takes input; open, the list panel does. Pesquisa moves it to the open state and FechaLista
 * back, so the two panels are not enabled together. CalcMarcado and CalcQtdEtiquetas hold the
 * user's choices per row, changed by the marking and quantity methods and read again by Imprime.
 * Imprime needs the open list with a marked row; it configures the shared generator and printer,
 * then has AdicionaEtiquetas walk the rows. The layout comes from the filter fields, which stay
 * readable while their panel is disabled.
 */
#include "forms/fiscal/SelEtiquetaCodBarrasNotasSaida.h"

#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/LibDMGeradorEtiquetas.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/EtiquetasItens.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/Numero.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// Declared ahead because the constructor hands it to the base class, while its definition stands
// at the end, after the helper functions it uses.
extern const DefinicaoTela SelEtiquetaCodBarrasNotasSaida;

namespace {

constexpr int DriverEtiquetasNotas = 8;  // a label printer's driver

// Nome must be the name of a control already created on this form: the result of FindComponent is
// dereferenced without a test.
TControl& ControleNotas(TTelaGenerica& Tela, const char* Nome) {
  return dynamic_cast<TControl&>(*Tela.FindComponent(Nome));
}

// An empty date field becomes an empty value, so that no made-up date is passed on as a search
// limit.
TValor DataNotas(const TField& Campo) { return Campo.IsNull() ? TValor() : TValor::Data(Campo.AsDateTime()); }

}  // namespace

TSelEtiquetaCodBarrasNotasSaida::TSelEtiquetaCodBarrasNotasSaida(TComponent* Dono)
    : TTelaGenerica(Dono, SelEtiquetaCodBarrasNotasSaida) {
  cdsNotas.RemoteServer = &Modulo();
  cdsNotas.ProviderName = "dspSelEtiquetaCodBarrasNotaFiscal";
  // The two choice fields exist only on the client side and are not supplied by the provider. They
  // are created before the data set is opened, and Pesquisa gives them their starting values after
  // each opening.
  cdsNotas.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsNotas.CriaCampo("CalcQtdEtiquetas", TFieldType::ftInteger, TFieldKind::fkInternalCalc);
  dsNotas.SetDataSet(&cdsNotas);
  LigaCadastroConfiguracaoEtiqueta(dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo("FK_ConfiguracaoEtiquetas")));
  BtnPesquisa = &ControleNotas(*this, "BtnConfirma");
  BtnPesquisa->SetCaption("&Pesquisa");
  BtnPesquisa->OnClick = [this](TComponent*) { Pesquisa(); };
  BtnCancela = &ControleNotas(*this, "BtnCancela");
  // Esc too: the list closed while it is open, else the form.
  BtnCancela->OnClick = [this](TComponent*) {
    if (cdsNotas.Active())
      FechaLista();
    else
      Close();
  };
  BtnImprime = &ControleNotas(*this, "BtnImprime");
  BtnImprime->OnClick = [this](TComponent*) { Imprime(); };

  // Read before the alignment changes and set again after it, so the filter panel keeps its
  // height; the form's final height is summed from it too.
  const int AlturaFiltros = PanelDados().Height();
  PanelDados().SetAlign(alTop);
  PanelDados().SetHeight(AlturaFiltros);
  const int Largura = std::max(ClientWidth(), 760);
  SetClientWidth(Largura);
  PLista = CriaEm<TPanel>(*this, *this, "PLista");
  PLista->SetAlign(alClient);
  // No list is open yet, so the grid and its marking buttons take no input until Pesquisa enables
  // the panel.
  PLista->SetEnabled(false);
  TDisposicao D(*PLista, 0);
  DBGNotas = new TKvDbGrid(this);
  DBGNotas->SetName("DBGNotas");
  DBGNotas->SetHeight(220);
  DBGNotas->SetDataSource(&dsNotas);
  PoeColunas(*DBGNotas, {{.Campo = "SerieNotaFiscal", .Titulo = "Série", .Largura = 5},
                         {.Campo = "CodigoNota", .Titulo = "Nota", .Largura = 9},
                         {.Campo = "DataEmissao", .Titulo = "Emissão", .Largura = 10},
                         {.Campo = "NomeCliente", .Titulo = "Cliente", .Largura = 36},
                         {.Campo = "TotalNotaSaida", .Titulo = "Total", .Largura = 12},
                         {.Campo = "PedidoCliente", .Titulo = "Pedido Cliente", .Largura = 12},
                         {.Campo = "DataSaida", .Titulo = "Saída", .Largura = 10},
                         {.Campo = "CalcQtdEtiquetas", .Titulo = "Etiquetas", .Largura = 6}});
  D.Campo("", *DBGNotas, Largura - 16);
  LigaMarcasGrade(*this, *DBGNotas, D,
                  {.Marca = [this] { MarcaNota(); },
                   .MarcaTodos = [this](bool Marca) { MarcaTodasNotas(Marca); },
                   .Marcado = [this] { return NotaMarcada(); },
                   .Altera = [this] { AlteraQuantidade(); }},
                  {{"BtnMarcaNota", "[ Espaço ] Marca/Desmarca"},
                   {"BtnMarcaTodas", "[ + ] Marca Todos"},
                   {"BtnDesmarcaTodas", "[ - ] Desmarca Todos"},
                   {"BtnAlteraQuantidade", "[ ENTER ] Altera Quantidade"}});
  SetClientHeight(AlturaFiltros + D.Altura() + ControleNotas(*this, "PanelBotoes").Height());
}

// The grid is created with the form as its owner, while dsNotas and cdsNotas are members and are
// destroyed before the base class. Detaching the grid here keeps it from pointing to a data source
// that is gone.
TSelEtiquetaCodBarrasNotasSaida::~TSelEtiquetaCodBarrasNotasSaida() { DBGNotas->SetDataSource(nullptr); }

void TSelEtiquetaCodBarrasNotasSaida::Pesquisa() {
  // With the list open a second search does nothing, so marks and quantities already entered are
  // not reset; FechaLista has to come first.
  if (cdsNotas.Active() || !ValidaCamposObrigatorios(PanelDados())) return;
  TKvClientDataSet& Filtros = DataSet();
  // Posts what is still being edited, so the parameters below are read from a settled record.
  // FechaLista puts the record into edit again.
  if (Filtros.State() != TDataSetState::dsBrowse) Filtros.Post();
  PanelDados().SetEnabled(false);
  PLista->SetEnabled(true);
  // The parameters are fetched before they are set by name, as ParamByName needs them to exist.
  cdsNotas.FetchParams();
  const auto Chave = [&](const char* Campo) { return TValor::Inteiro32(Filtros.FieldByName(Campo).AsInteger()); };
  cdsNotas.Params.ParamByName("iPkEmpresa").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsNotas.Params.ParamByName("iPkSerieNota").Value = Chave("FK_SerieNota");
  cdsNotas.Params.ParamByName("iPkNota").Value = Chave("FK_NotaFiscalSaida");
  cdsNotas.Params.ParamByName("iPkEntidade").Value = Chave("FK_Entidades");
  cdsNotas.Params.ParamByName("dEmissaoInicial").Value = DataNotas(Filtros.FieldByName("DataInicial"));
  cdsNotas.Params.ParamByName("dEmissaoFinal").Value = DataNotas(Filtros.FieldByName("DataFinal"));
  cdsNotas.Abre();
  // Must follow the opening, since there are no rows to fill before it. The marks start as a
  // blank, the same value that unmarking writes.
  cdsNotas.AtribuiTodos("CalcQtdEtiquetas", TValor::Inteiro32(1));
  cdsNotas.AtribuiTodos("CalcMarcado", TValor::Texto(" "));
  cdsNotas.First();
  FocusControl(DBGNotas);
}

void TSelEtiquetaCodBarrasNotasSaida::FechaLista() {
  cdsNotas.Close();
  PLista->SetEnabled(false);
  PanelDados().SetEnabled(true);
  DataSet().Edit();
  FocusControl(ControleDoCampo("FK_Entidades"));
}

bool TSelEtiquetaCodBarrasNotasSaida::NotaMarcada() const {
  // The tests for an open and non-empty list come first, so the method answers false instead of
  // reading a field without a current row.
  return cdsNotas.Active() && !cdsNotas.IsEmpty() && cdsNotas.FieldByName("CalcMarcado").AsString() == "X";
}

void TSelEtiquetaCodBarrasNotasSaida::MarcaNota() {
  if (cdsNotas.Active() && !cdsNotas.IsEmpty()) cdsNotas.MarcaLinha(!NotaMarcada(), "CalcMarcado", "X", " ");
}

void TSelEtiquetaCodBarrasNotasSaida::MarcaTodasNotas(bool Marca) {
  if (cdsNotas.Active()) cdsNotas.MarcaTodas(Marca, "CalcMarcado", "X", " ");
}

void TSelEtiquetaCodBarrasNotasSaida::AlteraQuantidade() {
  if (!cdsNotas.Active() || cdsNotas.IsEmpty()) return;
  const int Atual = cdsNotas.FieldByName("CalcQtdEtiquetas").AsInteger();
  // The routine takes and returns its values in this vector: the current quantity goes in as text
  // at index 3 and the new one is read from the same place. An answer of 0 leaves the row as it
  // was.
  std::vector<TValorRotina> Valores{std::string("Quantidade"), 0, std::string("0"), std::to_string(Atual)};
  if (AbreRotinaNomeadaValores("AbreAlteraValor", this, Valores) == 0) return;
  // Text that is not a number falls back to the current quantity and so changes nothing; a
  // fraction is cut off, so 2.7 becomes 2.
  const int Nova = static_cast<int>(TentaLeReal(std::get<std::string>(Valores.at(3))).value_or(Atual));
  if (Nova == Atual) return;
  cdsNotas.Edit();
  cdsNotas.FieldByName("CalcQtdEtiquetas").SetAsInteger(Nova);
  cdsNotas.Post();
}

void TSelEtiquetaCodBarrasNotasSaida::Imprime() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  bool Marcada = false;
  // The walk stops at the first marked row, so Marcada ends false only when no row is marked or
  // the list is closed.
  if (cdsNotas.Active()) cdsNotas.PercorreRegistros(true, [&](bool& Para) { Para = Marcada = NotaMarcada(); });
  if (!Marcada) {
    Mensagem("Não existem etiquetas para imprimir", 1);
    return;
  }
  TDMGeradorEtiquetas& Gerador = ObtemGeradorEtiquetas();
  TKvPrinter& Impressora = ObtemImpressora();
  const int Configuracao = DataSet().FieldByName("FK_ConfiguracaoEtiquetas").AsInteger();
  // Whatever happens: the set-up dialog again, the text page, the buffers emptied.
  struct TFim {
    TSelEtiquetaCodBarrasNotasSaida& Tela;
    TDMGeradorEtiquetas& Gerador;
    ~TFim() {
      Gerador.RelGerador.SemConfiguracao = false;
      ObtemImpressora().Modo = 0;
      Gerador.LimpaBuffers();
      Tela.cdsNotas.First();
    }
  } Fim{*this, Gerador};
  Gerador.SelecionaConfiguracao(Configuracao);
  Gerador.EtiquetasSaltar = 0;
  Gerador.CamposOrdenacao = "SerieNotaFiscal;CodigoNota";
  // Emptied before the dialog, so that a file name left by an earlier run does not count in the
  // test for PorNota below.
  Impressora.ArquivoSaida.clear();
  if (!Gerador.RelGerador.ConfiguraImpressao()) return;
  // Batch mode: the runs keep what the dialog chose, the copies too.
  Gerador.RelGerador.SemConfiguracao = true;
  Impressora.Copias = Gerador.RelGerador.Copias;
  const int Padrao = PadraoConfiguracaoEtiqueta(Configuracao);
  // Printing invoice by invoice needs all of these: driver 8, no output to a file, and a layout
  // pattern other than 3 and 4. Otherwise the labels are gathered and printed by a single call
  // after the walk.
  const bool PorNota = Impressora.DriverImpressora == DriverEtiquetasNotas && !Gerador.RelGerador.ParaArquivo &&
                       Impressora.ArquivoSaida.empty() && Padrao != 3 && Padrao != 4;
  AdicionaEtiquetas(PorNota);
  if (!PorNota) Gerador.ImprimeEtiquetas(true);
}

void TSelEtiquetaCodBarrasNotasSaida::AdicionaEtiquetas(bool ImprimePorNota) {
  TDMGeradorEtiquetas& Gerador = ObtemGeradorEtiquetas();
  ExecutaAguardandoMetodo(this, "Gerando Etiquetas", [&] {
    for (cdsNotas.First(); !cdsNotas.Eof(); cdsNotas.Next()) {
      if (!NotaMarcada()) continue;
      Gerador.AdicionaEtiqueta(cdsNotas.FieldByName("Pk").AsInteger(),
                               cdsNotas.FieldByName("CalcQtdEtiquetas").AsInteger());
      // With two marked invoices of 3 labels and 1 label, this prints twice, after each is added;
      // with the flag false both are only added and Imprime prints them together.
      if (ImprimePorNota) Gerador.ImprimeEtiquetas(true);
    }
  });
}

namespace {

// Gives the control the fixed name under which it can be found on the form.
DefinicaoCampo NomeadoNotas(const char* Nome, DefinicaoCampo C) {
  C.Nome = Nome;
  return C;
}

DefinicaoCampo NotaNotas() {
  DefinicaoCampo C =
      NomeadoNotas("DbLCBNotaFiscal", CamposTela::Lookup("FK_NotaFiscalSaida", "Nota Fiscal", "NotasSerie"));
  // Ties the invoice lookup to the series chosen in the filter.
  C.ParametrosLookup = {{.Parametro = "FK_SERIENOTA", .Campo = "FK_SerieNota"}};
  return C;
}

}  // namespace

extern const DefinicaoTela SelEtiquetaCodBarrasNotasSaida{
    .Classe = "TSelEtiquetaCodBarrasNotasSaida",
    .Caption = "Emissão de Etiquetas pelas Notas Fiscais de Saida ",
    .Rotina = "AbreSelEtiquetaCodBarrasNotasSaida",
    .Argumentos = "",
    .Modulo = "DMImpressaoEtiquetas",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {NomeadoNotas("DbLCBCliente", CamposTela::Lookup("FK_Entidades", "Cliente", "Clientes")),
               NomeadoNotas("DbLCBSerieNota", CamposTela::Lookup("FK_SerieNota", "Série", "SeriesNota")), NotaNotas(),
               NomeadoNotas("EDEmissaoInicial", CamposTela::Obrigatorio(CamposTela::Data("DataInicial", "Inicial"))),
               NomeadoNotas("EDEmissaoFinal", CamposTela::Obrigatorio(CamposTela::Data("DataFinal", "Final", true))),
               NomeadoNotas("DbLCBConfiguracaoEtiquetas", CamposTela::Lookup("FK_ConfiguracaoEtiquetas", "Configuração",
                                                                             "ConfiguracaoEtiquetasNotaFiscal", true))},
    .Botoes = {{"BtnImprime", "&Imprime"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelEtiquetaCodBarrasNotasSaida(Dono); },
};
