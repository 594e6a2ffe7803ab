// The import of NF-e issued elsewhere: the NF-e XML files of a folder
// listed with their number, date, operation and recipient, every one marked
// at first; the marked files, in the list's order, handed to the invoice
// generation from XML files.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/DirectoryDialog.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoes.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataDigitada.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// Declared ahead because the constructor passes it to the base class while the definition, which
// needs the class, stands at the end. Without extern a namespace-level const would be local to
// this file.
extern const DefinicaoTela SelImportaXMLNFSaida;

namespace {


// The screen has two states, told apart only by whether cdsArquivos is open. Closed, the folder
// panel is enabled and Pesquisa fills the list; open, the list panel is enabled and Confirma or
// Cancela ends it. Whatever opens or closes the dataset must call HabilitaPaineis afterwards, or
// the panels no longer match the state.
class TSelImportaXMLNFSaida : public TTelaGenerica {
public:
  explicit TSelImportaXMLNFSaida(TComponent* Dono) : TTelaGenerica(Dono, SelImportaXMLNFSaida) {
    using T = TFieldType;
    // Only the layout is set here; the dataset is created by each search, so the screen starts in
    // the folder state.
    cdsArquivos.FieldDefs = {{.Name = "CalcMarcado", .DataType = T::ftString, .Size = 1},
                             {.Name = "Arquivo", .DataType = T::ftString, .Size = 500},
                             {.Name = "CodigoNota", .DataType = T::ftInteger},
                             {.Name = "DataEmissao", .DataType = T::ftDate},
                             {.Name = "Operacao", .DataType = T::ftString, .Size = 100},
                             {.Name = "NomeCliente", .DataType = T::ftString, .Size = 100}};
    CriaSelecao();
    SetKeyPreview(true);
    OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
  }
  // The members cdsArquivos and dsArquivos are destroyed before the base class, while the grid
  // belongs to the form and may still exist then; detaching it first keeps it from using a
  // destroyed source.
  ~TSelImportaXMLNFSaida() override { DBGArquivos->SetDataSource(nullptr); }

  void Mostra() {
    HabilitaPaineis();
    FocusControl(Diretorio());
  }

  TKvClientDataSet cdsArquivos;
  TDataSource dsArquivos{&cdsArquivos};

private:
  TWinControl* Diretorio() { return dynamic_cast<TWinControl*>(FindComponent("ECDiretorio")); }
  std::string Pasta() { return Utf8::Apara(DataSet().FieldByName("Diretorio").AsString()); }
  // The one test of the state: an open list counts even when the search found no file.
  bool Listando() const { return cdsArquivos.Active(); }
  void CriaSelecao();
  void HabilitaPaineis();
  void Pesquisa();
  void CarregaArquivos();
  void Cancela();
  void Confirma();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  void EscolhePasta();
  void Tecla(uint16_t& Key, TShiftState Shift);

  TPanel* PSelecao = nullptr;
  TKvDbGrid* DBGArquivos = nullptr;
  TButton* BtnMarcaDesmarca = nullptr;
};

void TSelImportaXMLNFSaida::CriaSelecao() {
  TWinControl& Painel = PanelDados();
  TDisposicao Pastas(Painel, 110, 8);
  // The two buttons are placed under the folder field that the base class has already laid out,
  // and the panel is then cut to the resulting height so that PSelecao can take the rest.
  Pastas.AbaixoDoConteudo();
  Pastas.Campo("", *Botao(*this, "SBDiretorioBackup", "...", [this](TComponent*) { EscolhePasta(); }), 30);
  Pastas.Campo("", *Botao(*this, "BtnPesquisa", "Pesquisa", [this](TComponent*) { Pesquisa(); }), 90);
  Painel.SetAlign(alTop);
  Painel.SetHeight(Pastas.Altura());

  PSelecao = CriaEm<TPanel>(*this, *this, "PSelecao");
  PSelecao->SetAlign(alClient);
  TDisposicao D(*PSelecao, 110, 8);
  DBGArquivos = new TKvDbGrid(this);
  DBGArquivos->SetName("DBGArquivos");
  DBGArquivos->SetHeight(300);
  DBGArquivos->SetDataSource(&dsArquivos);
  // Only the first entry spells out std::tuple; it fixes the element type, and the plain braces
  // after it are converted to that type.
  for (const auto& [Campo, Titulo, Largura] : {std::tuple{"CalcMarcado", "X", 20},
                                               {"CodigoNota", "Nota", 70},
                                               {"DataEmissao", "Emissão", 80},
                                               {"Operacao", "Operação", 170},
                                               {"NomeCliente", "Cliente", 220},
                                               {"Arquivo", "Arquivo", 180}}) {
    TColumn* C = DBGArquivos->AdicionaColuna(Campo);
    C->Title = Titulo;
    C->Width = Largura;
  }
  DBGArquivos->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    // The state and the emptiness are tested before the field, as the grid can ask while the list
    // is closed or has no row.
    Destaca = Listando() && !cdsArquivos.IsEmpty() && cdsArquivos.FieldByName("CalcMarcado").AsString() == "X";
  };
  DBGArquivos->OnDblClick = [this](TComponent*) { MarcaDesmarca(); };
  D.Campo("", *DBGArquivos, 780);
  BtnMarcaDesmarca =
      Botao(*this, "BtnMarcaDesmarca", "[ &Espaço ] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); });
  D.Linha().Campo("", *BtnMarcaDesmarca, 180);
  D.Campo("", *Botao(*this, "BtnDesmarcaTodos", "[ - ] &Desmarca Todos", [this](TComponent*) { MarcaTodos(false); }),
          140);
  D.Campo("", *Botao(*this, "BtnMarcaTodos", "[ + ] Marca &Todos", [this](TComponent*) { MarcaTodos(true); }), 130);
  D.Campo("", *Botao(*this, "BtnConfirmaSelecao", "&Confirma", [this](TComponent*) { Confirma(); }), 90);
  D.Campo("", *Botao(*this, "BtnCancelaSelecao", "Cancela", [this](TComponent*) { Cancela(); }), 90);
  auto* VerXML = Botao(*this, "BtnVerXML", "Ver XML", [](TComponent*) {});
  VerXML->SetEnabled(false);
  D.Campo("", *VerXML, 90);
  for (TControl* C : PSelecao->Controls()) C->FinalizaCarga();
  // Searching and closing the list take the place of confirming and cancelling.
  for (const char* Nome : {"BtnConfirma", "BtnCancela"})
    dynamic_cast<TControl&>(*FindComponent(Nome)).SetVisible(false);
  dynamic_cast<TControl&>(*FindComponent("BtnSair")).OnClick = [this](TComponent*) { Close(); };
  SetClientWidth(std::max(ClientWidth(), 800));
  // The folder panel, the list and the button bar are stacked, so the height is the sum of the
  // three and must be computed after Painel has its final height.
  SetClientHeight(Painel.Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
}

void TSelImportaXMLNFSaida::HabilitaPaineis() {
  if (Listando()) {
    DesabilitaControlesFilhos(&PanelDados());
    HabilitaControlesFilhos(PSelecao);
  } else {
    DesabilitaControlesFilhos(PSelecao);
    HabilitaControlesFilhos(&PanelDados());
  }
  dynamic_cast<TControl&>(*FindComponent("BtnVerXML")).SetEnabled(false);
  // Set after the panels so that this has the last word: while a list is open the way out is
  // Cancela, which returns to the folder first.
  dynamic_cast<TControl&>(*FindComponent("BtnSair")).SetEnabled(!Listando());
}

void TSelImportaXMLNFSaida::Pesquisa() {
  TKvClientDataSet& P = DataSet();
  // The typed folder is posted before CarregaArquivos reads it through Pasta; the row is put back
  // into editing afterwards so that the folder can be changed again.
  if (P.State() != TDataSetState::dsBrowse) P.Post();
  CarregaArquivos();
  if (P.State() == TDataSetState::dsBrowse) P.Edit();
  HabilitaPaineis();
  FocusControl(DBGArquivos);
}

// The files whose text holds an NF-e document, as read as text: the tags
// are looked up, the XML is never parsed.
void TSelImportaXMLNFSaida::CarregaArquivos() {
  // Closing and creating again drops the rows and marks of the previous search.
  cdsArquivos.Close();
  cdsArquivos.CreateDataSet();
  const std::string Origem = Pasta();
  std::vector<std::string> Nomes;
  ListaArquivosPasta(Nomes, Origem, "*.xml");
  // The grid is held still while rows are added and redrawn once at the end.
  cdsArquivos.DisableControls();
  for (const std::string& Nome : Nomes) {
    std::string Xml;
    const std::filesystem::path Caminho = std::filesystem::path(Origem) / Nome;
    // With an error code file_size does not throw; a file that vanished or cannot be read is
    // skipped and the search goes on.
    std::error_code Erro;
    // A file above any NF-e is not read: its import would refuse it.
    if (Nome.empty() || std::filesystem::file_size(Caminho, Erro) > TamanhoMaximoArquivoNFe || Erro ||
        !LeTextoArquivo(Caminho.string(), Xml))
      continue;
    // The match is literal: a file is listed only when xmlns directly follows the NFe tag name, so
    // XML files of other kinds in the folder are passed over.
    if (Xml.empty() || Xml.find("<NFe xmlns") == std::string::npos) continue;
    // The date and time tag is tried first, the date-only tag of older layouts next. Ten
    // characters leave just the date: "2024-03-15T10:20:00-03:00" gives "2024-03-15".
    std::string Emissao = ::Left(ConteudoTag("dhEmi", Xml), 10);
    if (Emissao.empty()) Emissao = ::Left(ConteudoTag("dEmi", Xml), 10);
    cdsArquivos.Append();
    cdsArquivos.FieldByName("CalcMarcado").SetAsString("X");
    cdsArquivos.FieldByName("Arquivo").SetAsString(Nome);
    // A missing or non-numeric number is stored as 0 and the file is still listed.
    cdsArquivos.FieldByName("CodigoNota").SetAsInteger(static_cast<int>(TentaLeInteiro64(Utf8::Apara(ConteudoTag("nNF", Xml))).value_or(0)));
    // Positions count from 1: from "2024-03-15" come "15", "03" and "2024", joined as "15/03/2024"
    // for TextoParaData. A result of 0 leaves the date column empty.
    const TDateTime Data = TextoParaData(SubStr(Emissao, 9, 2) + "/" + SubStr(Emissao, 6, 2) + "/" + ::Left(Emissao, 4));
    if (Data != 0) cdsArquivos.FieldByName("DataEmissao").SetAsDateTime(Data);
    cdsArquivos.FieldByName("Operacao").SetAsString(::Left(ConteudoTag("natOp", Xml), 100));
    // The name is searched inside the recipient's block because the issuer has an xNome of its own
    // earlier in the document. The text is cut to 100 to fit the column.
    cdsArquivos.FieldByName("NomeCliente").SetAsString(::Left(ConteudoTag("xNome", ConteudoTag("dest", Xml)), 100));
    cdsArquivos.Post();
  }
  cdsArquivos.First();
  cdsArquivos.EnableControls();
}

void TSelImportaXMLNFSaida::Cancela() {
  // Closing the dataset is what changes the state, so it comes before HabilitaPaineis. The marks
  // go with it.
  cdsArquivos.Close();
  HabilitaPaineis();
  FocusControl(Diretorio());
}

void TSelImportaXMLNFSaida::Confirma() {
  if (!Listando()) return;
  std::string Arquivos;
  // The folder panel is disabled while the list is open, so this is still the folder the names
  // were read from.
  const std::string Origem = Pasta();
  cdsArquivos.DisableControls();
  // Marked files become full paths joined by a line break with none at the end: with the first and
  // third of three marked, the text is the first path, "\r\n" and the third path.
  for (cdsArquivos.First(); !cdsArquivos.Eof(); cdsArquivos.Next())
    if (cdsArquivos.FieldByName("CalcMarcado").AsString() == "X")
      Arquivos += (Arquivos.empty() ? "" : "\r\n") +
                  (std::filesystem::path(Origem) / cdsArquivos.FieldByName("Arquivo").AsString()).string();
  cdsArquivos.First();
  cdsArquivos.EnableControls();
  // With nothing marked the routine is not called and the list stays open.
  if (Arquivos.empty()) return;
  // A result of 0 keeps the list and its marks, so the user can try again or change the choice.
  if (AbreRotinaNomeada("GeraNFSaidaPelosXML", this, {TValorRotina(Arquivos)}) == 0) return;
  Mensagem("Importação concluída.", 2);
  Cancela();
}

void TSelImportaXMLNFSaida::MarcaDesmarca() {
  if (!Listando() || cdsArquivos.IsEmpty()) return;
  // Anything other than "X" counts as unmarked, so a blank row becomes marked and a marked one
  // goes back to a blank.
  cdsArquivos.MarcaLinha(cdsArquivos.FieldByName("CalcMarcado").AsString() != "X", "CalcMarcado", "X", " ");
}

void TSelImportaXMLNFSaida::MarcaTodos(bool Marca) {
  if (Listando()) cdsArquivos.MarcaTodas(Marca, "CalcMarcado", "X", " ");
}

void TSelImportaXMLNFSaida::EscolhePasta() {
  const std::string Escolhida = AbreDirectoryDialog(Pasta());
  // An empty answer leaves the folder as it was. The row is put into editing only from browse, so
  // an edit already under way continues.
  if (!Escolhida.empty()) {
    TKvClientDataSet& P = DataSet();
    if (P.State() == TDataSetState::dsBrowse) P.Edit();
    P.FieldByName("Diretorio").SetAsString(Escolhida);
  }
  FocusControl(Diretorio());
}

void TSelImportaXMLNFSaida::Tecla(uint16_t& Key, TShiftState Shift) {
  // Keys with a modifier are left to the controls. The form sees keys before the focused control
  // does, and setting Key to 0 stops them from going further.
  if (Shift != 0) return;
  if (Key == Teclas::VK_ESCAPE) {
    Key = 0;
    // Escape goes back one step at a time: the first closes an open list, the next closes the
    // form.
    Listando() ? Cancela() : Close();
    return;
  }
  if (!Listando()) return;
  if (Key == Teclas::VK_ADD || Key == Teclas::VK_SUBTRACT) {
    MarcaTodos(Key == Teclas::VK_ADD);
    // Cleared only after the call above, which still compares Key to choose between marking and
    // unmarking.
    Key = 0;
  } else if (Key == ' ' && ActiveControl() != BtnMarcaDesmarca) {
    // Space is left alone when the mark button has the focus: the button answers it with its own
    // click, and handling it here as well would toggle the row twice.
    MarcaDesmarca();
    Key = 0;
  }
}

// The cast throws std::bad_cast for a screen of another class; the Fabrica below creates this
// class, so the OnShow handler meets the right one.
TSelImportaXMLNFSaida& Importacao(TTelaGenerica& Tela) { return dynamic_cast<TSelImportaXMLNFSaida&>(Tela); }

}  // namespace

// The names here are used as text by the class: Diretorio() finds the control "ECDiretorio" and
// Pasta reads the field "Diretorio", so renaming either one means changing both places.
extern const DefinicaoTela SelImportaXMLNFSaida{
    .Classe = "TSelImportaXMLNFSaida",
    .Caption = "Iportação de arquivos XML das Notas Fiscais emitidas",
    .Rotina = "AbreSelImportaXMLNFSaida",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {{.Campo = "Diretorio", .Caption = "Diretório dos arquivos XML", .Tipo = TTipoCampo::Texto,
                .Nome = "ECDiretorio", .Tamanho = 500, .TamanhoDigitado = 60}},
    .Botoes = {{"BtnSair", "Sair"}},
    .Eventos = {{"TSelImportaXMLNFSaida", "OnShow", [](TTelaGenerica& Tela) { Importacao(Tela).Mostra(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TSelImportaXMLNFSaida(Dono); },
};
