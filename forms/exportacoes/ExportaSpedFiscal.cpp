// The month's EFD ICMS/IPI file of the current company: the month, purpose,
// complete block K, folder and file name, and the fiscal-printer files whose
// registers join block C; the run reads the SPED export module's rows and
// writes the file in the chosen folder. The same screen, without the
// fiscal-printer files, writes the file of the stock balances ("Bloco K"),
// with the inventory when asked.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibStatusBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/DirectoryDialog.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/printing/FViewTexto.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataDigitada.h"
#include "platform/base/Texto.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/Forms.h"
#include "forms/exportacoes/ExportaSped.h"
#include "regras/exportacoes/GeracaoSpedFiscal.h"

// Runs the monthly EFD ICMS/IPI export and its stock-balance variant from one form class, with a
// flag choosing the controls and the data. Showing the form restores the folder and builds the
// file name, and leaving a changed month builds the name again. Confirming posts the parameters,
// makes sure the folder exists, opens the row sets for the period and passes them with the options
// to the generation rules. The company row must be opened first, since the inventory date and the
// profile check read it. A guard closes the sets and returns the parameters to editing whichever
// way the run ends. Warnings collect in a list shown after success.
extern const DefinicaoTela ExportaSpedFiscal;

namespace {

namespace CT = CamposTela;
namespace EF = RegrasSpedFiscal;

// Mostra reads the folder under this section and key and Confirma writes it there; changing either
// one loses the folder users have saved.
constexpr const char* SecaoPastasSped = "Diretorios";
constexpr const char* ChavePastaSped = "SPEDFiscal";

// With FSoBlocoK set, the fiscal-printer group is never built and its toolbar and grid pointers
// stay null, so code that uses them tests them first. LbRegistros and the status bar exist in both
// variants.
class TExportaSpedFiscal : public TTelaGenerica {
public:
  // FSoBlocoK is set before the body because LigaConjuntos already depends on it. One of the two
  // branches below creates LbRegistros, which MostraAndamento uses without a test.
  TExportaSpedFiscal(TComponent* Dono, const DefinicaoTela& Definicao, bool SoBlocoK)
      : TTelaGenerica(Dono, Definicao), FSoBlocoK(SoBlocoK) {
    LigaConjuntos();
    PoeBotaoPastas();
    if (SoBlocoK) CriaAndamento();
    else CriaArquivosECF();
    StbExportaSped = new TKvStatusBar(this);
    StbExportaSped->SetName("StbExportaSped");
    StbExportaSped->SetParent(this);
    StbExportaSped->SetAlign(alBottom);
    // Added on top of the growth made by the branch above, so that the bar does not cover the
    // progress line or the list.
    SetClientHeight(ClientHeight() + StbExportaSped->Height());
    Controle("BtnConfirma").OnClick = [this](TComponent*) { Confirma(); };
    Controle("BtnPastas").OnClick = [this](TComponent*) { EscolhePasta(); };
    // Esc reaches the form's key handler, which asks about a pending row of
    // the list before closing.
    dynamic_cast<TBitBtn&>(Controle("BtnCancela")).SetCancel(false);
    SetKeyPreview(true);
    OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
      // A plain Esc is consumed here by zeroing the key; combined with Shift, Ctrl or Alt it
      // passes on.
      if (Key != Teclas::VK_ESCAPE || Shift != 0) return;
      Key = 0;
      if (TBarDArquivosSPED && TBarDArquivosSPED->EditandoItem()) TBarDArquivosSPED->ConfirmaAlteracoesPendentes(true);
      else Close();
    };
  }
  // dsArquivosECF is a member and dies before the base class does, while the grid belongs to the
  // form and lives on into the base destructor. The grid therefore has to let go of the source
  // here.
  ~TExportaSpedFiscal() override {
    if (DBGArquivoECF) DBGArquivoECF->SetDataSource(nullptr);
  }

  void Mostra();
  void MesAlterado();

private:
  // The name must exist and belong to a visual control: the lookup result is dereferenced without
  // a test, and a component of another kind makes the cast throw.
  TControl& Controle(const char* Nome) { return dynamic_cast<TControl&>(*FindComponent(Nome)); }
  TField& Parametro(const char* Nome) { return DataSet().FieldByName(Nome); }
  std::string Texto(const char* Nome) { return Utf8::Apara(Parametro(Nome).AsString()); }
  void LigaConjuntos();
  void PoeBotaoPastas();
  void CriaArquivosECF();
  void CriaAndamento();
  void EscolhePasta();
  void EscolheArquivoECF();
  void MontaNomeArquivo();
  void MostraAndamento(const std::string& Texto);
  void Confirma();
  bool GeraArquivo();
  void MostraAvisos();
  void AbreConjuntos(TDateTime Inicio, TDateTime Fim);
  std::optional<TDateTime> DataInventario(TDateTime Fim);
  void FechaConjuntos();
  // The memory set is declared only in the full screen's definition, so callers must be on the
  // path where FSoBlocoK is false.
  TKvClientDataSet& Arquivos() { return *DataSetPorNome("cdsArquivosECF"); }

  TKvClientDataSet cdsEmpresas, cdsEntidades, cdsUnidadeMedida, cdsProdutos, cdsConversaoUnidadeProduto,
      cdsConversaoUnidadeMedida, cdsOpNotaFiscal, cdsNFSaida, cdsItensNFSaida, cdsC190NFSaida, cdsParcelasNFSaida,
      cdsNFsReferenciadas, cdsNFEntrada, cdsItensNFEntrada, cdsC190NFEntrada, cdsParcelasNFEntrada,
      cdsNFeInutilizada, cdsE210, cdsE310, cdsE510, cdsSaldoEstoque, cdsRegistroInventario, cdsOrdemProducao,
      cdsInsumosConsumidosOP;
  TDataSource dsArquivosECF;
  TKvDbGrid* DBGArquivoECF = nullptr;
  TKvToolBarDetalhe* TBarDArquivosSPED = nullptr;
  TLabel* LbRegistros = nullptr;
  // Its gauge follows the lines of each fiscal-printer file.
  TKvStatusBar* StbExportaSped = nullptr;
  // The month text for which the file name was last built, compared when the month field is left.
  std::string FMesAoEntrar;
  // What the component found wrong in the registers it wrote.
  std::vector<std::string> FAvisos;
  // The file of the stock balances alone.
  const bool FSoBlocoK;
};

TExportaSpedFiscal& ExportacaoSped(TTelaGenerica& Tela) { return dynamic_cast<TExportaSpedFiscal&>(Tela); }

// The parameter of the row set, made when missing: a key ("i...") or a date.
void ParametroSped(TKvClientDataSet& D, const char* Nome, TValor Valor) {
  TParam* P = D.Params.FindParam(Nome);
  // The first letter picks the type: "dInicial" is made a date, "iFK_Empresas" an integer, and so
  // is a name with another initial. A parameter that already exists keeps its type.
  if (!P) P = &D.Params.CreateParam(Nome[0] == 'd' ? TFieldType::ftDate : TFieldType::ftInteger, Nome);
  P->Value = std::move(Valor);
}

// The row sets over the module's providers, each with its parameters set as
// it opens; the marks are internal calculated columns.
void TExportaSpedFiscal::LigaConjuntos() {
  // Sets that arrive nested in another one, such as the invoice items, are not in this table: they
  // have no provider and are linked in the AfterOpen handlers below.
  const struct {
    TKvClientDataSet* D;
    const char* Provedor;
  } Conjuntos[] = {{&cdsEmpresas, "dspEmpresas"},       {&cdsEntidades, "dspEntidades"},
                   {&cdsUnidadeMedida, "dspUnidadeMedida"}, {&cdsProdutos, "dspProdutos"},
                   {&cdsConversaoUnidadeMedida, "dspConversaoUnidadeMedida"},
                   {&cdsOpNotaFiscal, "dspOpNotaFiscal"}, {&cdsNFSaida, "dspNFSaida"},
                   {&cdsNFEntrada, "dspNFEntrada"},     {&cdsNFeInutilizada, "dspNFeInutilizada"},
                   {&cdsE210, "dspE210"},               {&cdsE310, "dspE310"},
                   {&cdsE510, "dspE510"},               {&cdsSaldoEstoque, "dspSaldoEstoque"},
                   {&cdsRegistroInventario, "dspRegistroInventario"}, {&cdsOrdemProducao, "dspOrdemProducao"}};
  for (const auto& C : Conjuntos) {
    C.D->RemoteServer = &Modulo();
    C.D->ProviderName = C.Provedor;
  }
  for (TKvClientDataSet* D : {&cdsEntidades, &cdsUnidadeMedida, &cdsProdutos})
    D->CriaCampo("CalcExporta", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsProdutos.CriaCampo("CalcUnidadeConversao", TFieldType::ftString, TFieldKind::fkInternalCalc, 2048);
  // The file of the stock balances reads them in the module's order.
  if (!FSoBlocoK) {
    // The full file needs balances by product code, and the inventory by stock type, then product,
    // then stock code. Rows (2, A), (1, B), (1, A) are read as (1, A), (1, B), (2, A).
    cdsSaldoEstoque.SetIndexFieldNames("sCodigoProduto");
    cdsRegistroInventario.SetIndexFieldNames("iFK_TipoEstoque;sCodigoProduto;iCodigoEstoque");
  }
  // The nested field can be found only once the products are open, and the link is made again at
  // each opening. The handlers below follow the same rule.
  cdsProdutos.AfterOpen = [this](TClientDataSet&) {
    cdsConversaoUnidadeProduto.SetDataSetField(&cdsProdutos.FieldByName("QConversaoUnidadeProduto"));
  };
  // Four detail sets hang from the outgoing invoices, so opening cdsNFSaida is enough to bring
  // them in; AbreConjuntos never names them.
  cdsNFSaida.AfterOpen = [this](TClientDataSet&) {
    cdsItensNFSaida.SetDataSetField(&cdsNFSaida.FieldByName("QItensNFSaida"));
    cdsC190NFSaida.SetDataSetField(&cdsNFSaida.FieldByName("QC190NFSaida"));
    cdsParcelasNFSaida.SetDataSetField(&cdsNFSaida.FieldByName("QParcelasNFSaida"));
    cdsNFsReferenciadas.SetDataSetField(&cdsNFSaida.FieldByName("QNFsReferenciadas"));
  };
  cdsNFEntrada.AfterOpen = [this](TClientDataSet&) {
    cdsItensNFEntrada.SetDataSetField(&cdsNFEntrada.FieldByName("QItensNFEntrada"));
    cdsC190NFEntrada.SetDataSetField(&cdsNFEntrada.FieldByName("QC190NFEntrada"));
    cdsParcelasNFEntrada.SetDataSetField(&cdsNFEntrada.FieldByName("QParcelasNFEntrada"));
  };
  // Runs only when production orders are opened, which takes the full screen with the complete
  // block K chosen. Otherwise the consumed inputs stay unlinked.
  cdsOrdemProducao.AfterOpen = [this](TClientDataSet&) {
    cdsInsumosConsumidosOP.SetDataSetField(&cdsOrdemProducao.FieldByName("QInsumosConsumidosOP"));
  };
}

// The folder chooser beside the folder's field.
void TExportaSpedFiscal::PoeBotaoPastas() {
  // Docked at the top, the fields leave the rest of the form to the client-aligned group of
  // CriaArquivosECF.
  PanelDados().SetAlign(alTop);
  auto* Pasta = ControleDoCampo("Diretorio");
  auto& Pastas = Controle("BtnPastas");
  // The button moves to the field's parent before it is placed, because its bounds count from that
  // parent. A field at left 10 and 300 wide puts it at 314.
  Pastas.SetParent(Pasta->Parent());
  Pastas.SetBounds(Pasta->Left() + Pasta->Width() + 4, Pasta->Top(), 30, Pasta->Height());
}

// The progress line under the fields.
void TExportaSpedFiscal::CriaAndamento() {
  TWinControl& Painel = PanelDados();
  TDisposicao D(Painel, 60);
  D.AbaixoDoConteudo();
  LbRegistros = Cria<TLabel>(*this, "LbRegistros");
  D.Campo("", *LbRegistros, 500);
  // Measured before the panel is resized, since afterwards the difference would be zero. If the
  // layout ends at 230 in a panel 200 high, panel and form both grow by 30.
  const int Acrescimo = D.Altura() - Painel.Height();
  Painel.SetHeight(D.Altura());
  SetClientHeight(ClientHeight() + Acrescimo);
}

// The group "Arquivos SPED gerados por ECF": the list's toolbar, the file
// name's edit with its chooser and the list's grid, under the fields.
void TExportaSpedFiscal::CriaArquivosECF() {
  auto* Grupo = CriaEm<TKvGroupBoxDetalhe>(*this, *this, "GbArquivosSPED");
  Grupo->SetCaption("Arquivos SPED gerados por ECF");
  Grupo->SetAlign(alClient);
  TBarDArquivosSPED = CriaEm<TKvToolBarDetalhe>(*this, *Grupo, "TBarDArquivosSPED");
  TBarDArquivosSPED->SetAlign(alNone);
  TBarDArquivosSPED->SetBounds(8, 18, 250, 30);
  CriaEm<TBtnGravaDetalhe>(*this, *TBarDArquivosSPED, "BtnGravaArquivosSPED");
  CriaEm<TBtnCancelaDetalhe>(*this, *TBarDArquivosSPED, "BtnCancelaArquivosSPED");
  CriaEm<TBtnInclueDetalhe>(*this, *TBarDArquivosSPED, "BtnInclueArquivosSPED");
  CriaEm<TBtnAlteraDetalhe>(*this, *TBarDArquivosSPED, "BtnAlteraArquivosSPED");
  CriaEm<TBtnExclueDetalhe>(*this, *TBarDArquivosSPED, "BtnExclueArquivosSPED");
  CriaEm<TBtnPrimeiroDetalhe>(*this, *TBarDArquivosSPED, "BtnPrimeiroArquivosSPED");
  CriaEm<TBtnAnteriorDetalhe>(*this, *TBarDArquivosSPED, "BtnAnteriorArquivosSPED");
  CriaEm<TBtnPosteriorDetalhe>(*this, *TBarDArquivosSPED, "BtnPosteriorArquivosSPED");
  CriaEm<TBtnUltimoDetalhe>(*this, *TBarDArquivosSPED, "BtnUltimoArquivosSPED");
  // Called after the buttons exist, as it can arrange only those already on the bar.
  TBarDArquivosSPED->ArrumaBotoes();
  dsArquivosECF.SetDataSet(&Arquivos());
  TDisposicao D(*Grupo, 60);
  // The layout starts under the toolbar: with the height of 30 set above, 18 + 30 + 4 puts the
  // first row at 52.
  D.Em(8, 18 + TBarDArquivosSPED->Height() + 4);
  auto* Arquivo = Cria<TKvDbEditChar>(*this, "DBECArquivoSPED");
  Arquivo->AtribuiDataSource(&dsArquivosECF);
  Arquivo->AtribuiDataField("Arquivo");
  D.Campo("Arquivo", *Arquivo, 480);
  // The chooser writes through the edit created above, which EscolheArquivoECF finds by its name
  // "DBECArquivoSPED"; renaming the edit breaks the button.
  auto* Escolhe = Botao(*this, "BtnArquivoECF", "...", [this](TComponent*) { EscolheArquivoECF(); });
  D.Campo("", *Escolhe, 30);
  D.Linha();
  DBGArquivoECF = Cria<TKvDbGrid>(*this, "DBGArquivoECF");
  DBGArquivoECF->SetDataSource(&dsArquivosECF);
  PoeColunas(*DBGArquivoECF, {{.Campo = "Arquivo", .Titulo = "Arquivo", .Largura = 70}});
  DBGArquivoECF->SetHeight(110);
  D.Campo("", *DBGArquivoECF, 560);
  D.Linha();
  LbRegistros = Cria<TLabel>(*this, "LbRegistros");
  D.Campo("", *LbRegistros, 560);
  // The toolbar is tied to the list last, because it takes the edit as key field and the grid, and
  // both must exist by now.
  TBarDArquivosSPED->SetDataSet(&Arquivos());
  TBarDArquivosSPED->SetCampoChave(Arquivo);
  TBarDArquivosSPED->SetGrid(DBGArquivoECF);
  Grupo->SetHeight(D.Altura());
  // Widens a narrow form to 600, enough for the grid of 560 and its margins; a wider one keeps its
  // width.
  SetClientWidth(std::max(ClientWidth(), 600));
  SetClientHeight(ClientHeight() + D.Altura() + 8);
}

void TExportaSpedFiscal::Mostra() {
  std::string Pasta = LeIni(SecaoPastasSped, ChavePastaSped, "");
  // Covers a first use with nothing saved as well as a saved value made only of blanks.
  if (Utf8::Apara(Pasta).empty()) Pasta = PastaMeusDocumentos();
  Parametro("Diretorio").SetAsString(Pasta);
  // The toolbar is null on the stock-balance screen.
  if (TBarDArquivosSPED) TBarDArquivosSPED->ModoConsulta();
  MontaNomeArquivo();
  // Remembered after the name is built, so leaving the month field unchanged does not build it
  // again.
  FMesAoEntrar = Parametro("Mes").AsString();
}

void TExportaSpedFiscal::MesAlterado() {
  // The exit event also comes when the user just passes through the field. Returning here keeps a
  // file name typed by hand as long as the month is the same.
  if (Parametro("Mes").AsString() == FMesAoEntrar) return;
  FMesAoEntrar = Parametro("Mes").AsString();
  MontaNomeArquivo();
}

// "SPED_Fiscal_" + the company's CNPJ + the month, or the plain name while
// no month is typed.
void TExportaSpedFiscal::MontaNomeArquivo() {
  // Closed before the parameter changes, so that the opening below fetches the row of the current
  // company.
  cdsEmpresas.Close();
  ParametroSped(cdsEmpresas, "iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa()));
  cdsEmpresas.Open();
  // "03/2024" is read as "01/03/2024"; an empty or impossible month such as "13/2024" gives no
  // date and leads to the plain name.
  const std::optional<TDateTime> Dia = LeDataDigitada("01/" + Texto("Mes"), false);
  // Copied into a string before the set is closed, since the field's row is gone afterwards.
  const std::string Cnpj = cdsEmpresas.FieldByName("CNPJ").AsString();
  cdsEmpresas.Close();
  Parametro("Arquivo").SetAsString(Dia ? EF::NomeArquivo(Cnpj, *Dia) : "SPED_Fiscal.txt");
}

void TExportaSpedFiscal::EscolhePasta() {
  const std::string Escolhida = AbreDirectoryDialog(Texto("Diretorio"));
  // An empty answer leaves the present folder as it is.
  if (!Escolhida.empty()) Parametro("Diretorio").SetAsString(Escolhida);
}

void TExportaSpedFiscal::EscolheArquivoECF() {
  TOpenDialog Dialogo(this);
  Dialogo.Filter = "Arquivo SPED - ECF|*.SPD|Todos os Arquivos|*.*";
  if (!Dialogo.Execute()) return;
  // Typed into the list's edit, as the user would.
  auto& Edit = dynamic_cast<TKvDbEditChar&>(*FindComponent("DBECArquivoSPED"));
  FocusControl(&Edit);
  Edit.SetText(Dialogo.FileName);
  Edit.AtualizaRegistro();
}

void TExportaSpedFiscal::MostraAndamento(const std::string& Texto) {
  LbRegistros->SetCaption(Texto);
  // Handling the waiting messages lets the label be redrawn while the run is still busy.
  Exibidor().ProcessaMensagens();
}

void TExportaSpedFiscal::Confirma() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  // The run reads its options from the record, so pending typing is posted first.
  if (DataSet().State() != TDataSetState::dsBrowse) DataSet().Post();
  // Declared right after the post so that each later exit passes through it: a failed folder, a
  // refused run, an exception or success. It hides a gauge left halfway, closes the sets and
  // reopens the parameters for editing. As it acts when Confirma ends, the warnings are shown
  // before it.
  struct TFechamento {
    TExportaSpedFiscal& Tela;
    ~TFechamento() {
      Tela.StbExportaSped->EscondeProgresso();
      Tela.FechaConjuntos();
      if (Tela.DataSet().Active()) Tela.DataSet().Edit();
    }
  } Fechamento{*this};
  const std::string Pasta = Texto("Diretorio");
  // Saved before the folder is checked, so the choice is remembered even when the folder cannot be
  // created.
  GravaIni(SecaoPastasSped, ChavePastaSped, Pasta);
  // Creation is tried only when the folder is missing; if that fails too, nothing has been opened
  // or written yet.
  if (!std::filesystem::is_directory(Pasta) && !CriaPasta(Pasta))
    return (void)Mensagem("Falha na criação do Diretório para gravação do arquivo do SPED.", 1);
  // Stays false when GeraArquivo refuses the company or the generation reports failure, and then
  // no success message appears.
  bool Gerado = false;
  ExecutaAguardandoMetodo(this, FSoBlocoK ? "Gerando Arquivo do SPED" : "Gerando Arquivo do SPED Fiscal.",
                          [&] { Gerado = GeraArquivo(); });
  MostraAndamento("");
  if (!Gerado) return;
  Mensagem("Arquivo gerado com sucesso.", 2);
  MostraAvisos();
}

// The component's findings, one a line, in the text viewer: the file is
// written, but the tax authority's validator will refuse it until they are
// mended.
void TExportaSpedFiscal::MostraAvisos() {
  if (FAvisos.empty()) return;
  std::string Conteudo;
  for (const std::string& A : FAvisos) Conteudo += A + "\r\n";
  // "SPED_Fiscal.txt" gives "SPED_Fiscal_avisos.txt" in the temporary folder, away from the
  // exported file.
  const std::filesystem::path Lista =
      std::filesystem::temp_directory_path() / (std::filesystem::path(Texto("Arquivo")).stem().string() + "_avisos.txt");
  GravaTextoArquivo(Lista.string(), Conteudo);
  AbreFViewTexto(this, Lista.string());
  // The viewer call must be done with the file when it returns, because the list is deleted at
  // once.
  std::filesystem::remove(Lista);
}

void TExportaSpedFiscal::AbreConjuntos(TDateTime Inicio, TDateTime Fim) {
  MostraAndamento("Abrindo Tabelas");
  const TKvAmbiente& Ambiente = KvAmbiente();
  const TValor Empresa = TValor::Inteiro32(Ambiente.PkEmpresa()), Grupo = TValor::Inteiro32(Ambiente.PkGrupoEmpresas);
  // Closes, sets the parameters, then opens, in that order: a set still open from before would
  // otherwise keep the rows of the old period.
  auto Abre = [&](TKvClientDataSet& D, std::vector<std::pair<const char*, TValor>> Valores) {
    D.Close();
    for (auto& [Nome, Valor] : Valores) ParametroSped(D, Nome, std::move(Valor));
    D.Open();
  };
  const TValor DInicio = TValor::Data(Inicio), DFim = TValor::Data(Fim);
  // First because DataInventario, called further down, reads the inventory period from this row.
  Abre(cdsEmpresas, {{"iFK_Empresas", Empresa}});
  Abre(cdsEntidades, {{"iFK_Empresas", Empresa}, {"iFK_GrupoEmpresas", Grupo}});
  Abre(cdsUnidadeMedida, {{"iFK_Empresas", Empresa}, {"iFK_GrupoEmpresas", Grupo}});
  Abre(cdsProdutos, {{"iFK_Empresas", Empresa}, {"iFK_GrupoEmpresas", Grupo}});
  Abre(cdsConversaoUnidadeMedida, {});
  // Balances take a single date, the last day of the month, and not the pair of dates the
  // movements use.
  Abre(cdsSaldoEstoque, {{"iFK_Empresas", Empresa}, {"iFK_GrupoEmpresas", Grupo}, {"dApuracao", DFim}});
  if (!FSoBlocoK) {
    const std::vector<std::pair<const char*, TValor>> Mes{
        {"iFK_Empresas", Empresa}, {"dInicial", DInicio}, {"dFinal", DFim}};
    Abre(cdsOpNotaFiscal, Mes);
    Abre(cdsNFSaida, Mes);
    Abre(cdsNFEntrada, Mes);
    // Opened for 12/2022 and earlier; from 01/2023 the set stays closed and is handed to the
    // filling that way.
    if (DecodeDate(Inicio).Ano < 2023) Abre(cdsNFeInutilizada, Mes);
    Abre(cdsE210, Mes);
    Abre(cdsE310, Mes);
    Abre(cdsE510, Mes);
    // This parameter exists only on the full screen, so it must be read inside this branch.
    if (Parametro("BlocoKCompleto").AsString() == "S") Abre(cdsOrdemProducao, Mes);
  }
  // Without an inventory date the set stays closed. With one, the query uses that date, which need
  // not be the end of the month.
  if (const std::optional<TDateTime> Inventario = DataInventario(Fim))
    Abre(cdsRegistroInventario,
         {{"iFK_Empresas", Empresa}, {"iFK_GrupoEmpresas", Grupo}, {"dApuracao", TValor::Data(*Inventario)}});
  // The states table belongs to the shared data module: it is opened only if nobody has done so,
  // and FechaConjuntos leaves it open for its other users.
  TKvClientDataSet& Estados = DMKovraLoja()->cdsEstados;
  if (!Estados.Active()) Estados.Abre();
}

// The file of the stock balances carries the inventory only when asked.
std::optional<TDateTime> TExportaSpedFiscal::DataInventario(TDateTime Fim) {
  // The flag is tested first because GerarBlocoH exists only on the stock-balance screen. On the
  // full screen the company's own setting decides.
  if (FSoBlocoK && Parametro("GerarBlocoH").AsString() != "S") return std::nullopt;
  // Needs cdsEmpresas open. The opening of the sets and the options both call this, and get the
  // same answer as long as the row and the parameters do not change between them.
  return EF::DataInventario(Utf8::Apara(cdsEmpresas.FieldByName("PeriodoApuracaoInventario").AsString()), Fim);
}

void TExportaSpedFiscal::FechaConjuntos() {
  // Also names sets the run may have skipped, such as cdsOrdemProducao. The nested sets are left
  // out because they follow their masters.
  for (TKvClientDataSet* D : {&cdsEmpresas, &cdsEntidades, &cdsUnidadeMedida, &cdsProdutos, &cdsConversaoUnidadeMedida,
                              &cdsOpNotaFiscal, &cdsNFSaida, &cdsNFEntrada, &cdsNFeInutilizada, &cdsE210, &cdsE310,
                              &cdsE510, &cdsSaldoEstoque, &cdsRegistroInventario, &cdsOrdemProducao})
    D->Close();
}

bool TExportaSpedFiscal::GeraArquivo() {
  // "03/2024" gives a period from 01/03/2024 to 31/03/2024. The month is mandatory on both
  // screens, so Confirma stops an empty one before this point.
  const TDateTime Inicio = TextoParaData("01/" + Texto("Mes"));
  const TDateTime Fim = EF::UltimoDiaMes(Inicio);
  AbreConjuntos(Inicio, Fim);
  // A company without a profile ends the run before the component is created, so no file is begun;
  // the guard in Confirma closes the sets just opened.
  if (Utf8::Apara(cdsEmpresas.FieldByName("PerfilSPEDFiscal").AsString()).empty()) {
    Mensagem(EF::MensagemPerfilNaoDefinido, 1);
    return false;
  }
  SPEDFiscal::TVEZuSPEDFiscal Componente;
  // Emptied for each run, as the form stays open and may be confirmed again.
  FAvisos.clear();
  Componente.AtribuiOnError([this](const std::string& Aviso) { FAvisos.push_back(Aviso); });
  // The row sets go in by position, some by reference and the later ones by address; two swapped
  // sets of the same type would still compile.
  EF::TPreenchimentoSpedFiscal Preenchimento(
      Componente,
      {cdsEmpresas, cdsEntidades, cdsUnidadeMedida, cdsProdutos, cdsConversaoUnidadeProduto, cdsConversaoUnidadeMedida,
       cdsOpNotaFiscal, cdsNFSaida, cdsC190NFSaida, cdsParcelasNFSaida, cdsNFEntrada, cdsItensNFEntrada,
       cdsC190NFEntrada, cdsParcelasNFEntrada, &cdsNFeInutilizada, &DMKovraLoja()->cdsEstados, &cdsE210, &cdsE310,
       &cdsE510, &cdsRegistroInventario, &cdsSaldoEstoque, &cdsOrdemProducao, &cdsInsumosConsumidosOP},
      Inicio, Fim);
  // Progress texts from the filling go to the form's label. The callback holds this form, which
  // outlives the local object.
  Preenchimento.MostraAndamento = [this](const std::string& T) { MostraAndamento(T); };
  EF::TOpcoesSpedFiscal Opcoes{.Pasta = Texto("Diretorio"),
                               .Arquivo = Texto("Arquivo"),
                               .Substituto = Parametro("FinalidadeArquivo").AsString() == "1",
                               .BlocoKCompleto = !FSoBlocoK && Parametro("BlocoKCompleto").AsString() == "S",
                               .SoBlocoK = FSoBlocoK,
                               .DataInventario = DataInventario(Fim),
                               .LinhaECF = [this](int Linha, int Total) {
                                 if (Linha == 1) {
                                   StbExportaSped->AtribuiMinimoProgresso(0);
                                   StbExportaSped->AtribuiMaximoProgresso(Total);
                                   StbExportaSped->MostraProgresso();
                                 }
                                 StbExportaSped->AtualizaProgresso(Linha);
                                 if (Linha == Total) StbExportaSped->EscondeProgresso();
                               }};
  if (!FSoBlocoK) {
    TKvClientDataSet& A = Arquivos();
    // A file name still being typed in the list is posted, so that it joins the export.
    if (A.State() != TDataSetState::dsBrowse) A.Post();
    // Walks the list in its own order and leaves out rows with a blank name.
    for (A.First(); !A.Eof(); A.Next())
      if (const std::string Nome = Utf8::Apara(A.FieldByName("Arquivo").AsString()); !Nome.empty())
        Opcoes.ArquivosECF.push_back(Nome);
  }
  // The result goes back to Confirma, which announces success only when it is true.
  return EF::GeraSpedFiscal(Componente, Preenchimento, cdsEmpresas, Inicio, Fim, Opcoes);
}

}  // namespace

// The class is local to this translation unit; the stock-balance screen's definition reaches it
// through this factory and the two handlers below.
TTelaGenerica* CriaExportaSped(TComponent* Dono, const DefinicaoTela& Definicao, bool SoBlocoK) {
  return new TExportaSpedFiscal(Dono, Definicao, SoBlocoK);
}
// The form must come from CriaExportaSped: the cast behind this call throws for any other class of
// screen.
void MostraExportaSped(TTelaGenerica& Tela) { ExportacaoSped(Tela).Mostra(); }
void MesAlteradoExportaSped(TTelaGenerica& Tela) { ExportacaoSped(Tela).MesAlterado(); }

// The class name is the key that ties the OnShow entry to the form, and the Nome values set below
// are what the other events and lookups use.
extern const DefinicaoTela ExportaSpedFiscal{
    .Classe = "TExportaSpedFiscal",
    .Caption = "Exporta SPED Fiscal",
    .Rotina = "AbreExportaSpedFiscal",
    .Argumentos = "",
    .Modulo = "DMExportaSPED",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = [] {
      DefinicaoCampo Mes = CT::Obrigatorio(CT::Mascara("Mes", "Mês/Ano", 7, "99/9999"));
      Mes.Nome = "EDMes";
      // The record holds "0" or "1", not the caption; GeraArquivo treats "1" as a substitute file.
      DefinicaoCampo Finalidade =
          CT::Opcoes("FinalidadeArquivo", "Finalidade do Arquivo", {{"Original", "0"}, {"Substituto", "1"}});
      Finalidade.Nome = "RGFinalidadeArquivo";
      // The stock-balance screen has no such field, so code reading it checks FSoBlocoK
      // beforehand.
      DefinicaoCampo BlocoK = CT::SimNao("BlocoKCompleto", "Gera Bloco K Completo");
      BlocoK.Nome = "CBBlocoKCompleto";
      DefinicaoCampo Pasta = CT::Texto("Diretorio", "Diretório", 250, false, 50);
      Pasta.Nome = "ECDiretorio";
      DefinicaoCampo Arquivo = CT::Obrigatorio(CT::Texto("Arquivo", "Arquivo", 100, false, 50));
      Arquivo.Nome = "ECArquivo";
      return std::vector<DefinicaoCampo>{Mes, Finalidade, BlocoK, Pasta, Arquivo};
    }(),
    .Padroes = {{"FinalidadeArquivo", "0"}, {"BlocoKCompleto", "N"}, {"Arquivo", "SPED_Fiscal.txt"}},
    .Botoes = {{"BtnPastas", "..."}},
    .Eventos = {{"TExportaSpedFiscal", "OnShow", MostraExportaSped}, {"EDMes", "OnExit", MesAlteradoExportaSped}},
    .Fabrica = [](TComponent* Dono) { return CriaExportaSped(Dono, ExportaSpedFiscal, false); },
    .Memorias = {{.DataSet = "cdsArquivosECF",
                  .Campos = {{.Name = "Arquivo", .DataType = TFieldType::ftString, .Size = 120}}}},
};
