/*
 * Lists the service receipts (RPS) of the current company and writes the marked ones to a text
 * file, in the Barueri layout or else in the São Paulo one. Prepara fills the filters and opens
 * the company's row, Pesquisa loads and checks the receipts, and Confirma turns them into header,
 * details and footer. The window is in one of two states, filters or result, and AtivaResultado
 * switches between them. Barueri() decides the layout, the extra checks and the identifier group,
 * so cdsEmpresas has to be open before it is asked.
 */
#include "forms/servicos/SelRPSEnvio.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/CamposTela.h"
#include "forms/servicos/CadNotaFiscalServico.h"
#include "forms/servicos/SelRPSRetorno.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// Declared ahead for the constructor, which hands it to the base class. The definition stands at
// the end because its lambdas need the functions above it.
extern const DefinicaoTela SelRPSEnvio;

namespace {

// Compared as text with the company's CodigoMunicipio. A company of any other municipality gets
// the São Paulo layout.
constexpr const char* MunicipioBarueri = "3505708";

void LigaEnvioRps(TKvClientDataSet& D, TKvSharedConnection& C, const char* Provedor) {
  D.RemoteServer = &C;
  D.ProviderName = Provedor;
}

std::string TextoEnvioRps(const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsString(); }

// A null date becomes 0, the empty date, so the file's record needs no separate null flag.
TDateTime DataEnvioRps(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsDateTime();
}

int64_t InteiroEnvioRps(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsInteger();
}

// Blank text, or text that is not wholly an integer once trimmed, gives 0 instead of an error.
int64_t TentaInteiroRps(const std::string& Texto) { return TentaLeInteiroEstrito(Utf8::Apara(Texto)).value_or(0); }

// A date edit's value, the empty date when blank.
TDateTime DataParametroRps(TKvClientDataSet& P, const char* Campo) {
  // The floor drops the time of day, which is the fraction of a date value: 45000.75 becomes
  // 45000. The query parameters and the São Paulo header thus work with whole days.
  const TField& F = P.FieldByName(Campo);
  return F.IsNull() ? 0 : std::floor(F.AsDateTime());
}

}  // namespace

// Wires the data sets before the result panel is built, since the grid and its handlers refer to
// them. Nothing is queried here; Prepara and Pesquisa do that.
TSelRPSEnvio::TSelRPSEnvio(TComponent* Dono) : TTelaGenerica(Dono, SelRPSEnvio) {
  ShcEnvioRPS.ChildName = "DMEnvioRPS";
  if (TDMClient* Cliente = DMClient()) ShcEnvioRPS.ParentConnection = &Cliente->SCGeralLoja;
  LigaEnvioRps(cdsEmpresas, ShcEnvioRPS, "dspEmpresas");
  cdsEmpresas.Params.CreateParam(TFieldType::ftInteger, "iPkEmpresas");
  LigaEnvioRps(cdsEnvioRPS, ShcEnvioRPS, "dspEnvioRPS");
  // The parameters are created by hand, so these names must match the ones Pesquisa fills and the
  // provider expects.
  for (const char* Nome : {"Fk_Empresa", "iPkSerieNota", "iRPSInicial", "iRPSFinal"})
    cdsEnvioRPS.Params.CreateParam(TFieldType::ftInteger, Nome);
  for (const char* Nome : {"dEmissaoInicial", "dEmissaoFinal"}) cdsEnvioRPS.Params.CreateParam(TFieldType::ftDate, Nome);
  cdsEnvioRPS.Params.CreateParam(TFieldType::ftString, "sInclueEmitidos");
  // Internal calculated fields are stored with the row in the client data set, so Pesquisa and the
  // marking can write to them and the values stay while the user scrolls.
  cdsEnvioRPS.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsEnvioRPS.CriaCampo("CalcCNPJCPF", TFieldType::ftString, TFieldKind::fkInternalCalc, 18);
  cdsEnvioRPS.CriaCampo("CalcInconsistencia", TFieldType::ftString, TFieldKind::fkInternalCalc, 8000);
  // Items and instalments arrive nested in each receipt. Their fields can be reached only once the
  // data set is open, so the two detail sets are tied anew after each opening. From then on they
  // follow the current receipt, which RpsAtual relies on.
  cdsEnvioRPS.AfterOpen = [this](TClientDataSet& D) {
    cdsEnvioItensRPS.SetDataSetField(&D.FieldByName("qEnvioItensRPS"));
    cdsParcPagarReceber.SetDataSetField(&D.FieldByName("QParcPagarReceber"));
  };
  cdsEnvioRPS.AfterScroll = [this](TClientDataSet&) {
    // The handler is installed before CriaResultado makes the memo, hence the test.
    if (FInconsistencia) FInconsistencia->SetText(cdsEnvioRPS.FieldByName("CalcInconsistencia").AsString());
  };
  CriaResultado();
  SetKeyPreview(true);
  // Esc has two meanings: with no result open it closes the window, with one open it goes back to
  // the filters. The other shortcuts act only on an open result. A handled key is set to 0 so that
  // the focused control does not act on it too, and a key that matches nothing is left alone.
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Shift != 0) return;
    if (!cdsEnvioRPS.Active()) {
      if (Key == Teclas::VK_ESCAPE) {
        Close();
        Key = 0;
      }
      return;
    }
    if (Key == Teclas::VK_ESCAPE) Cancela();
    else if (Key == ' ' && ActiveControl() != FindComponent("BtnMarcaDesmarca")) MarcaDesmarca();
    else if (Key == Teclas::VK_ADD) MarcaTodas(true);
    else if (Key == Teclas::VK_SUBTRACT) MarcaTodas(false);
    else return;
    Key = 0;
  };
}

// Members are destroyed before the base class part, and the grid belongs to the form. Without this
// the grid would still point to FFonteRps after that source was gone.
TSelRPSEnvio::~TSelRPSEnvio() {
  if (FGrid) FGrid->SetDataSource(nullptr);
}

// Adds the search buttons under the filters and builds the result panel below them. The filter
// panel is moved to the top with a fixed height so that the result panel can take the remaining
// space. The names given to the controls matter: Prepara, Pesquisa and Confirma find several of
// them again with FindComponent.
void TSelRPSEnvio::CriaResultado() {
  TWinControl& Painel = PanelDados();
  TDisposicao Filtros(Painel, 110, 8);
  Filtros.AbaixoDoConteudo();
  Filtros.Campo("", *Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); }), 90);
  Filtros.Campo("", *Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { Close(); }), 90);
  Painel.SetAlign(alTop);
  Painel.SetHeight(Filtros.Altura());

  auto* Resultado = CriaEm<TPanel>(*this, *this, "PSelRPS");
  Resultado->SetAlign(alClient);
  FResultado = Resultado;
  TDisposicao D(*Resultado, 110, 8);
  FGrid = new TKvDbGrid(this);
  FGrid->SetName("DBGSelecaoRPS");
  FGrid->SetHeight(230);
  // The grid shows cdsEnvioRPS through this source, so moving through the rows in code also moves
  // the grid's current row.
  FGrid->SetDataSource(&FFonteRps);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"CODIGORPS", "Cód.RPS"},
                                      {"DATAEMISSAORPS", "Emiss.RPS"},
                                      {"CODIGONOTA", "Cód.NFS"},
                                      {"DATAEMISSAO", "Emiss.NFS"},
                                      {"STATUSNOTA", "Status"},
                                      {"NOMECLIENTE", "Nome Cliente"},
                                      {"VALORSERVICO", "Valor Serviço"},
                                      {"CalcCNPJCPF", "CNPJ/CPF"},
                                      {"EMAIL", "Email"}})
    FGrid->AdicionaColuna(Campo)->Title = Titulo;
  FGrid->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  D.Campo("", *FGrid, 900);
  D.Linha();
  auto* Diretorio = Cria<TEdit>(*this, "ECDiretorio");
  D.Campo("Diretório:", *Diretorio, 420);
  auto* Arquivo = Cria<TEdit>(*this, "ECArquivo");
  D.Campo("Arquivo:", *Arquivo, 220);
  D.Linha();
  FQtde = Cria<TKvEditNum>(*this, "ENQtdeRPS");
  dynamic_cast<TKvEditNum&>(*FQtde).AtribuiPicture("99999");
  FQtde->SetReadOnly(true);
  FQtde->SetTabStop(false);
  D.Campo("Quantidade de RPS ", *FQtde, 80);
  auto* Valor = Cria<TKvEditNum>(*this, "ENValorRPS");
  Valor->AtribuiPicture("999.999.999,99");
  Valor->SetReadOnly(true);
  Valor->SetTabStop(false);
  FValor = Valor;
  D.Campo("Valor Total das RPS", *FValor, 120);
  // Used by the Barueri header alone; Prepara hides the group for other municipalities.
  auto* Grupo = CriaEm<TGroupBox>(*this, *Resultado, "GBIdentificador");
  Grupo->SetCaption(" Idenfiticador Arquivo Remessa: ");
  TDisposicao G(*Grupo, 50, 8);
  G.Em(8, 18);
  auto* DataIdentificador = Cria<TKvEditDate>(*this, "EDIdentificador");
  DataIdentificador->SetAnoQuatroCasa(true);
  G.Campo("Data", *DataIdentificador, 90);
  auto* Numero = Cria<TKvEditNum>(*this, "ENIdentificador");
  Numero->AtribuiPicture("999");
  G.Campo("Número", *Numero, 50);
  Grupo->SetHeight(G.Altura() + 10);
  Grupo->SetWidth(260);
  D.Campo("", *Grupo, 260);
  FIdentificador = Grupo;
  D.Linha();
  FInconsistencia = Cria<TKvMemo>(*this, "MMInconsistencia");
  FInconsistencia->SetReadOnly(true);
  FInconsistencia->SetTabStop(false);
  FInconsistencia->SetHeight(60);
  D.Campo("", *FInconsistencia, 900);
  D.Linha();
  // Opens the invoice of the current row, whether it is marked or not. An empty result has no key
  // to open, hence the test.
  FIrNota = Botao(*this, "BtnIrNota", "Ir Nota", [this](TComponent*) {
    if (cdsEnvioRPS.Active() && !cdsEnvioRPS.IsEmpty()) AbreCadNotaFiscalServico(this, cdsEnvioRPS.Pk());
  });
  D.Campo("", *FIrNota, 80);
  D.Campo("", *Botao(*this, "BtnMarcaDesmarca", "[ &Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); }),
          180);
  BotoesMarcaTodos(*this, D, "", [this](bool Marca) { MarcaTodas(Marca); });
  for (TControl* C : Resultado->Controls()) C->FinalizaCarga();

  // Both buttons and PanelBotoes are looked up by name and dereferenced at once, so they must
  // already exist on the screen when this runs.
  auto& BotaoConfirma = dynamic_cast<TControl&>(*FindComponent("BtnConfirma"));
  BotaoConfirma.OnClick = [this](TComponent*) { Confirma(); };
  auto& BotaoCancela = dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
  BotaoCancela.OnClick = [this](TComponent*) { Cancela(); };
  // Esc is left to OnKeyDown, which tells the two states apart; a cancel button would answer the
  // key by itself.
  BotaoCancela.SetCancel(false);
  SetClientWidth(std::max(ClientWidth(), 920));
  SetClientHeight(Painel.Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
}

// Reads the current row of cdsEmpresas, which Prepara opens.
bool TSelRPSEnvio::Barueri() const { return TextoEnvioRps(cdsEmpresas, "CodigoMunicipio") == MunicipioBarueri; }

// Gives each company its own entry for the folder: company 7 uses "EnvioRPS_0007". Four digits are
// a minimum, and a longer code is written in full.
std::string TSelRPSEnvio::ChaveDiretorio() const {
  char Codigo[16];
  std::snprintf(Codigo, sizeof Codigo, "%04d", KvAmbiente().CodigoEmpresa);
  return std::string("EnvioRPS_") + Codigo;
}

// Runs once, after Abre and before the window is shown. The folder comes from the company's own
// entry, then from the general one, then from the user's documents folder, and the first that
// isn't empty wins.
void TSelRPSEnvio::Prepara(int Serie, int Nota, TDateTime EmissaoInicial, TDateTime EmissaoFinal) {
  std::string Pasta = LeIniCliente("Diretorios", ChaveDiretorio());
  if (Pasta.empty()) Pasta = LeIniCliente("Diretorios", "EnvioRPS");
  if (Pasta.empty()) Pasta = PastaMeusDocumentos();
  dynamic_cast<TEdit&>(*FindComponent("ECDiretorio")).SetText(Pasta);
  TKvClientDataSet& P = DataSet();
  // The fields can be assigned only while the row is being edited.
  if (P.State() == TDataSetState::dsBrowse) P.Edit();
  P.FieldByName("EmissaoInicial").SetAsDateTime(EmissaoInicial != 0 ? EmissaoInicial : Date());
  P.FieldByName("EmissaoFinal").SetAsDateTime(EmissaoInicial != 0 ? EmissaoFinal : Date());
  // Remembers that the caller chose the series. That starts the search at once and keeps "Ir Nota"
  // disabled.
  FComSerie = Serie != 0;
  const int SerieLoja = CampoConfiguracaoLoja("FK_SerieNotaServico").AsInteger();
  // The caller's series goes before the shop's default. With neither, the field is left as it is.
  if (FComSerie || SerieLoja != 0) P.FieldByName("FK_SerieNota").SetAsInteger(FComSerie ? Serie : SerieLoja);
  // A given invoice narrows the range to its own receipt: an invoice with RPS 120 sets 120 at both
  // ends. If the column holds no integer, both ends become 0.
  if (FComSerie && Nota != 0) {
    const TValor Codigo = ValorCampoPorPk("NOTAFISCALSAIDA", "CODIGORPS", Nota);
    const int64_t Rps = Codigo.EhInteiro() ? Codigo.ComoInteiro() : 0;
    P.FieldByName("RPSInicial").SetAsInteger(static_cast<int>(Rps));
    P.FieldByName("RPSFinal").SetAsInteger(static_cast<int>(Rps));
  }
  cdsEmpresas.Params.ParamByName("iPkEmpresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  // Has to come before the first call to Barueri(), which reads this row.
  cdsEmpresas.Reabre();
  FIdentificador->SetVisible(Barueri());
  if (Barueri()) {
    dynamic_cast<TKvEditDate&>(*FindComponent("EDIdentificador")).AtribuiValorData(Date());
    dynamic_cast<TKvEditNum&>(*FindComponent("ENIdentificador")).AtribuiAsInteger(1);
  }
  // The order matters: Pesquisa switches the result on, and a later call with false would lock it
  // again.
  AtivaResultado(false);
  if (FComSerie) Pesquisa();
}

// Exactly one half of the window is usable at a time. While a result is open the filters cannot
// change, so the parameters still describe the rows on screen, as the São Paulo header reads its
// dates from them.
void TSelRPSEnvio::AtivaResultado(bool Ativo) {
  PanelDados().SetEnabled(!Ativo);
  FResultado->SetEnabled(Ativo);
  for (const char* Nome : {"BtnConfirma", "BtnCancela"}) dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(Ativo);
  FIrNota->SetEnabled(Ativo && !FComSerie);
}

TOpcoesArquivoRps TSelRPSEnvio::Opcoes() const {
  // Any value but "N" counts as SimplesNacional, blank included, while the next two options need
  // an explicit "S".
  return {.SimplesNacional = TextoEnvioRps(cdsEmpresas, "SimplesNacional") != "N",
          .PedidoVendaNaNFSe = CampoConfiguracaoLoja("PedidoVendaNaNFSe").AsString() == "S",
          .DetalhaValoresItem = CampoConfiguracaoLoja("DetalhaValoresItemNFSe").AsString() == "S",
          .CasasDecimaisQtde = CampoConfiguracaoLoja("CasasDecimaisQtdeSaida").AsInteger()};
}

// Builds one line for each missing item of the current row; an empty text means none was found.
// The text is for the user to read: Confirma does not consult it.
std::string TSelRPSEnvio::Inconsistencias() {
  const TClientDataSet& R = cdsEnvioRPS;
  std::string Texto;
  const auto Se = [&Texto](bool Falta, const char* Mensagem) {
    if (Falta) Texto += std::string(Mensagem) + "\r\n";
  };
  // Values made of spaces alone count as missing.
  const auto Vazio = [&R](const char* Campo) { return Utf8::Apara(TextoEnvioRps(R, Campo)).empty(); };
  Se(Vazio("NomeCliente"), "Nome Cliente não informado");
  Se(Vazio("CodigoServico"), "Código do Serviço não informado");
  Se(InteiroEnvioRps(R, "CodigoRps") == 0, "Código do RPS não informado");
  Se(Vazio("Discriminacao"), "Descrição do serviço não informada");
  if (Barueri()) {
    Se(Vazio("CondicaoPagamento"), "Condição de Pagamento não informada");
    // Key 1 skips both country checks. With any other key at most one message results: no
    // CodigoPaisBarueri gives the country message, and a code with a blank UF gives the UF
    // message.
    if (InteiroEnvioRps(R, "FK_Paises") != 1) {
      const int64_t Pais = InteiroEnvioRps(R, "CodigoPaisBarueri");
      Se(Pais != 0 && Vazio("UF"), "UF não informada");
      Se(Pais == 0, "Código país obrigatório se estrageiro");
    }
    Se(Vazio("Email"), "e-mail não informado");
  }
  return Texto;
}

// Leaves the filters posted, each row checked, the result enabled and all rows marked. Required
// fields are checked in the filter panel alone.
void TSelRPSEnvio::Pesquisa() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  TKvClientDataSet& P = DataSet();
  // Posting ends the edit so that the values read below are the ones the user typed. Cancela
  // starts the edit again.
  if (P.State() != TDataSetState::dsBrowse) P.Post();
  // The time down to the second gives each search its own suggested file name; "nn" stands for the
  // minutes and "mm" for the month.
  dynamic_cast<TEdit&>(*FindComponent("ECArquivo")).SetText("NFe_" + FormatDateTime("yyyymmdd_hhnnss", Now()) + ".txt");
  TParams& Q = cdsEnvioRPS.Params;
  Q.ParamByName("Fk_Empresa").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Q.ParamByName("iPkSerieNota").Value = TValor::Inteiro32(P.FieldByName("FK_SerieNota").AsInteger());
  Q.ParamByName("dEmissaoInicial").Value = TValor::Data(DataParametroRps(P, "EmissaoInicial"));
  Q.ParamByName("dEmissaoFinal").Value = TValor::Data(DataParametroRps(P, "EmissaoFinal"));
  Q.ParamByName("iRPSInicial").Value = TValor::Inteiro32(P.FieldByName("RPSInicial").AsInteger());
  Q.ParamByName("iRPSFinal").Value = TValor::Inteiro32(P.FieldByName("RPSFinal").AsInteger());
  // A blank check box is sent as "N", so the provider gets one of two values.
  Q.ParamByName("sInclueEmitidos").Value = TValor::Texto(P.FieldByName("InclueEnviados").AsString() == "S" ? "S" : "N");
  cdsEnvioRPS.Reabre();
  // The checks work on the current row, so the loop visits each one and writes the text back to
  // it.
  for (cdsEnvioRPS.First(); !cdsEnvioRPS.Eof(); cdsEnvioRPS.Next()) {
    const std::string Cnpj = Utf8::Apara(TextoEnvioRps(cdsEnvioRPS, "CNPJ"));
    cdsEnvioRPS.Edit();
    // The CNPJ goes first, and the CPF is shown only when the CNPJ is blank.
    cdsEnvioRPS.FieldByName("CalcCNPJCPF").SetAsString(Cnpj.empty() ? TextoEnvioRps(cdsEnvioRPS, "CPF") : Cnpj);
    cdsEnvioRPS.FieldByName("CalcInconsistencia").SetAsString(Inconsistencias());
    cdsEnvioRPS.Post();
  }
  cdsEnvioRPS.First();
  // Scrolling fills the memo before a row's text has been worked out, so it is set again for the
  // first row, and emptied when nothing was found.
  FInconsistencia->SetText(cdsEnvioRPS.IsEmpty() ? "" : cdsEnvioRPS.FieldByName("CalcInconsistencia").AsString());
  // The result is enabled before the focus goes to the grid, as a disabled control cannot take it.
  AtivaResultado(true);
  MarcaTodas(true);
  FocusControl(FGrid);
}

// Drops the result and returns to the filters, keeping what was typed there. Confirma ends here
// too, so the same window can write another file.
void TSelRPSEnvio::Cancela() {
  cdsEnvioRPS.Close();
  if (DataSet().State() == TDataSetState::dsBrowse) DataSet().Edit();
  dynamic_cast<TKvEditNum&>(*FQtde).AtribuiAsInteger(0);
  dynamic_cast<TKvEditNum&>(*FValor).AtribuiAsCurrency(Currency());
  FInconsistencia->SetText("");
  AtivaResultado(false);
}

// Toggles the current row. Anything but "X" counts as unmarked, including the null of a fresh row.
void TSelRPSEnvio::MarcaDesmarca() {
  if (!cdsEnvioRPS.Active() || cdsEnvioRPS.IsEmpty()) return;
  cdsEnvioRPS.MarcaLinha(cdsEnvioRPS.FieldByName("CalcMarcado").AsString() != "X", "CalcMarcado", "X", " ");
  Totaliza();
}

void TSelRPSEnvio::MarcaTodas(bool Marca) {
  if (!cdsEnvioRPS.Active()) return;
  cdsEnvioRPS.MarcaTodas(Marca, "CalcMarcado", "X", " ");
  Totaliza();
}

// Recounts from the rows after each change of marks instead of adjusting the old totals. Each
// marked row adds its service value less its discount: 150.00 with a discount of 10.00 adds
// 140.00.
void TSelRPSEnvio::Totaliza() {
  int Quantidade = 0;
  Currency Valor;
  // The loop moves the cursor the user sees, so the row is remembered and restored.
  const TBookmark Atual = cdsEnvioRPS.GetBookmark();
  for (cdsEnvioRPS.First(); !cdsEnvioRPS.Eof(); cdsEnvioRPS.Next()) {
    if (cdsEnvioRPS.FieldByName("CalcMarcado").AsString() != "X") continue;
    ++Quantidade;
    Valor += cdsEnvioRPS.FieldByName("ValorServico").AsCurrency() - cdsEnvioRPS.FieldByName("ValorTotalDesconto").AsCurrency();
  }
  cdsEnvioRPS.VaiParaMarcador(Atual);
  dynamic_cast<TKvEditNum&>(*FQtde).AtribuiAsInteger(Quantidade);
  dynamic_cast<TKvEditNum&>(*FValor).AtribuiAsCurrency(Valor);
}

// Copies the current receipt with its items and instalments into a plain record for the layout
// functions. It moves the cursors of both detail sets but not that of the receipts, so Confirma
// can call it inside its loop.
TRpsArquivo TSelRPSEnvio::RpsAtual() {
  const TClientDataSet& N = cdsEnvioRPS;
  const auto T = [&N](const char* Campo) { return TextoEnvioRps(N, Campo); };
  const auto V = [&N](const char* Campo) { return N.FieldByName(Campo).AsCurrency(); };
  TRpsArquivo R;
  R.CodigoRps = InteiroEnvioRps(N, "CodigoRps");
  R.SerieRPS = T("SerieRPS");
  R.SerieNotaFiscal = T("SerieNotaFiscal");
  R.StatusNota = T("StatusNota");
  R.DataEmissaoRPS = DataEnvioRps(N, "DataEmissaoRPS");
  R.HoraEmissaoRPS = DataEnvioRps(N, "HoraEmissaoRPS");
  R.DataEmissao = DataEnvioRps(N, "DataEmissao");
  R.CodigoNota = InteiroEnvioRps(N, "CodigoNota");
  R.MotivoCancelamento = T("MotivoCancelamento");
  R.SituacaoTributariaIss = static_cast<int>(InteiroEnvioRps(N, "FK_SituacaoTributariaIss"));
  R.ServicoNoMunicipio = T("ServicoNoMunicipio") == "S";
  R.RetemISS = T("RetemISS") == "S";
  R.Pais = static_cast<int>(InteiroEnvioRps(N, "FK_Paises"));
  R.CodigoPaisBarueri = static_cast<int>(InteiroEnvioRps(N, "CodigoPaisBarueri"));
  R.ValorServico = V("ValorServico");
  R.ValorTotalDesconto = V("ValorTotalDesconto");
  R.PercentualIss = V("PercentualIss");
  R.ValorPISRetido = V("ValorPISRetido");
  R.ValorCOFINSRetido = V("ValorCOFINSRetido");
  R.ValorINSS = V("ValorINSS");
  R.ValorIRRetido = V("ValorIRRetido");
  R.ValorCSLL = V("ValorCSLL");
  R.ValorISS = V("ValorISS");
  R.ValorTotalImpostos = V("ValorTotalImpostos");
  R.TotalNotaSaida = V("TotalNotaSaida");
  R.CodigoServico = T("CodigoServico");
  R.CNPJ = T("CNPJ");
  R.CPF = T("CPF");
  R.InscricaoCCM = T("InscricaoCCM");
  R.InscEstadual = T("InscEstadual");
  R.NomeCliente = T("NomeCliente");
  R.Endereco = T("Endereco");
  R.Numero = T("Numero");
  R.Complemento = T("Complemento");
  R.Bairro = T("Bairro");
  R.Cidade = T("Cidade");
  R.UF = T("UF");
  R.CEP = T("CEP");
  R.Email = T("Email");
  // The two municipality codes are read as text, and one that is not a number becomes 0.
  R.CodigoMunicipio = TentaInteiroRps(T("CodigoMunicipio"));
  R.CodigoMunicipioServico = TentaInteiroRps(T("CodigoMunicipioServico"));
  R.EnderecoServico = T("EnderecoServico");
  R.NumeroEndServico = T("NumeroEndServico");
  R.ComplementoEndServico = T("ComplementoEndServico");
  R.BairroEndServico = T("BairroEndServico");
  R.CidadeEndServico = T("CidadeEndServico");
  R.UFEndServico = T("UFEndServico");
  R.CEPEndServico = T("CEPEndServico");
  R.CondicaoPagamento = T("CondicaoPagamento");
  R.PedidoCliente = T("PedidoCliente");
  R.MensagemCalculada = T("MensagemCalculada");
  R.MensagemFiscal = T("MensagemFiscal");
  R.MensagemAdicional = T("MensagemAdicional");
  // The set holds the items of the current receipt alone, so no filter by key is needed.
  for (cdsEnvioItensRPS.First(); !cdsEnvioItensRPS.Eof(); cdsEnvioItensRPS.Next()) {
    const TClientDataSet& I = cdsEnvioItensRPS;
    R.Itens.push_back({.Descricao = TextoEnvioRps(I, "DescricaoProduto"),
                       .Quantidade = I.FieldByName("QuantidadeItem").AsCurrency(),
                       .ValorUnitario = I.FieldByName("ValorUnitario").AsCurrency(),
                       .ValorTotal = I.FieldByName("ValorTotal").AsCurrency(),
                       .NumeroPedidoVenda = static_cast<int>(InteiroEnvioRps(I, "INumeroPedidoVenda")),
                       .ItemPedidoCliente = static_cast<int>(InteiroEnvioRps(I, "iItemPedidoCliente"))});
  }
  for (cdsParcPagarReceber.First(); !cdsParcPagarReceber.Eof(); cdsParcPagarReceber.Next()) {
    const TClientDataSet& P = cdsParcPagarReceber;
    R.Parcelas.push_back({.Numero = static_cast<int>(InteiroEnvioRps(P, "NumeroDaParcela")),
                          .Quantidade = static_cast<int>(InteiroEnvioRps(P, "QuantidadeParcelas")),
                          .Vencimento = DataEnvioRps(P, "DataVencimento"),
                          .Baixa = DataEnvioRps(P, "DataBaixa"),
                          .Valor = P.FieldByName("ValorTotal").AsCurrency()});
  }
  return R;
}

// Writes the marked receipts and, once the file is saved, offers to import the return file. A
// missing folder, a missing name or no mark at all stops it with a message and leaves the result
// open.
void TSelRPSEnvio::Confirma() {
  if (!cdsEnvioRPS.Active()) return;
  const std::string Pasta = Utf8::Apara(dynamic_cast<TEdit&>(*FindComponent("ECDiretorio")).Text());
  const std::string Nome = Utf8::Apara(dynamic_cast<TEdit&>(*FindComponent("ECArquivo")).Text());
  if (Pasta.empty() || Nome.empty()) {
    Mensagem(Pasta.empty() ? "Diretório não informado." : "Arquivo não informado.", 1);
    return;
  }
  bool Marcada = false;
  // The search stops at the first mark found, as one is enough to go on.
  for (cdsEnvioRPS.First(); !cdsEnvioRPS.Eof() && !Marcada; cdsEnvioRPS.Next())
    Marcada = cdsEnvioRPS.FieldByName("CalcMarcado").AsString() == "X";
  if (!Marcada) {
    Mensagem("Nenhuma RPS Selecionada.", 1);
    return;
  }
  const bool EmBarueri = Barueri();
  TKvClientDataSet& P = DataSet();
  // The Barueri header carries the date and number of the identifier group, the São Paulo one the
  // emission period of the filters. A blank identifier number is read as 0 by atoi.
  std::string Texto =
      EmBarueri ? CabecalhoRpsBarueri(TextoEnvioRps(cdsEmpresas, "CCM"),
                                      dynamic_cast<TKvEditDate&>(*FindComponent("EDIdentificador")).LeValorData(),
                                      std::atoi(dynamic_cast<TEdit&>(*FindComponent("ENIdentificador")).Text().c_str()))
                : CabecalhoRpsSaoPaulo(TextoEnvioRps(cdsEmpresas, "CCM"), DataParametroRps(P, "EmissaoInicial"),
                                       DataParametroRps(P, "EmissaoFinal"));
  const TOpcoesArquivoRps O = Opcoes();
  int Linhas = 0;
  Currency Servicos, Segundo;
  std::string Codigos;
  const TBookmark Atual = cdsEnvioRPS.GetBookmark();
  for (cdsEnvioRPS.First(); !cdsEnvioRPS.Eof(); cdsEnvioRPS.Next()) {
    if (cdsEnvioRPS.FieldByName("CalcMarcado").AsString() != "X") continue;
    const TRpsArquivo R = RpsAtual();
    char Codigo[24];
    // Codes are padded to ten digits and ended by a semicolon: RPS 123 becomes "0000000123;". The
    // buffer has room for the longest 64-bit number.
    std::snprintf(Codigo, sizeof Codigo, "%010lld;", static_cast<long long>(R.CodigoRps));
    Codigos += Codigo;
    Servicos += ValorRps(R);
    if (EmBarueri) {
      // For Barueri the line counter is handed to the detail function, whereas for São Paulo it is
      // raised here, once for each receipt.
      Texto += DetalheRpsBarueri(R, Linhas);
      Segundo += RetencoesRpsBarueri(R);
    } else {
      Texto += DetalheRpsSaoPaulo(R, O);
      ++Linhas;
    }
  }
  cdsEnvioRPS.VaiParaMarcador(Atual);
  // The footer comes last because it needs the line count and sums gathered in the loop.
  Texto += EmBarueri ? RodapeRpsBarueri(Linhas, Servicos, Segundo) : RodapeRpsSaoPaulo(Linhas, Servicos, Segundo);
  // A failed write leaves the result and its marks in place, so the user can change the folder and
  // confirm again.
  try {
    GravaTextoArquivo(Pasta + "/" + Nome, Texto);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
    Mensagem("Erro ao gravar arquivo.", 1);
    return;
  }
  // The codes and the folder are kept only after the file has been written, so a folder that
  // failed is not remembered.
  FCodigos = Codigos;
  GravaIniCliente("Diretorios", ChaveDiretorio(), Pasta);
  // The answer 6 opens the return import with the codes just written; with any other answer the
  // screen goes straight back to the filters.
  if (Mensagem("Arquivo gerado com sucesso.\rDeseja importar arquivo de retorno ?", 3) == 6)
    AbreSelRPSRetorno(this, FCodigos);
  Cancela();
}

// Prepara comes after Abre because it fills the data set that Abre opens. With a series given, the
// search has already run when the window appears.
void AbreSelRPSEnvio(TComponent* Dono, int Serie, int Nota, TDateTime EmissaoInicial, TDateTime EmissaoFinal) {
  const auto Tela = std::make_unique<TSelRPSEnvio>(Dono);
  if (!Tela->Abre(0)) return;
  Tela->Prepara(Serie, Nota, EmissaoInicial, EmissaoFinal);
  ExibeModal(*Tela);
}

namespace {

namespace CT = CamposTela;

// Works on its own copy and returns it, so it can wrap another CamposTela call inside the field
// list.
DefinicaoCampo NomeadoRps(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

}  // namespace

extern const DefinicaoTela SelRPSEnvio{
    .Classe = "TSelRPSEnvio",
    .Caption = "Seleção de RPS para envio",
    .Rotina = "AbreSelRPSEnvio",
    .Argumentos = "chave da série, valor, data, data",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {NomeadoRps(CT::Obrigatorio(CT::Data("EmissaoInicial", "Emis. Inicial")), "EDEmissaoInicial"),
               NomeadoRps(CT::Obrigatorio(CT::Data("EmissaoFinal", "Emis. Final", true)), "EDEmissaoFinal"),
               NomeadoRps(CT::Lookup("FK_SerieNota", "Série Nota", "SerieRPS", true), "DbLCBSerieNota"),
               NomeadoRps(CT::Numero("RPSInicial", "RPS Inicial", "9999999999"), "ENRPSInicial"),
               NomeadoRps(CT::Numero("RPSFinal", "RPS Final", "9999999999", true), "ENRPSFinal"),
               NomeadoRps(CT::SimNao("InclueEnviados", "Inclue Enviados"), "CBInclueEnviados")},
    .Padroes = {{"InclueEnviados", "N"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelRPSEnvio(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // Arguments left out count as 0, which Prepara takes as not given. The list {3, 250}
          // opens series 3 on invoice 250 with today as both dates. The dates come as integers, so
          // they are whole days.
          const auto Valor = [&Valores](size_t I) { return I < Valores.size() ? Valores[I] : 0; };
          AbreSelRPSEnvio(Dono, Valor(0), Valor(1), Valor(2), Valor(3));
          return 0;
        },
};
