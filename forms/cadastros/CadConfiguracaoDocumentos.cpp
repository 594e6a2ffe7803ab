// The document templates: a rich text whose formulas between "[[" and "]]"
// name the columns of a report selection, exported and imported as
// configuration transfer text.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Lib/controls/CLibRichEdit.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibConfiguracaoTexto.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "forms/cadastros/CadConfiguracaoDocumentosRegras.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Forms.h"

namespace {

constexpr const char* FiltroDocumentos = "Documento de Texto (TXT)|*.txt";
// The export passes this name along and the import accepts a block by it, so texts already
// exported depend on it staying the same.
constexpr const char* NomeDataSet = "cdsCadConfigDocumentos";

// The template's editor: a bracket typed, a paste, or a deletion that
// touches a bracket recolours the formulas from the one before the caret.
class TEditorDocumento : public TKvRichEdit {
public:
  using TKvRichEdit::TKvRichEdit;

  // Colouring works through the selection: everything from Inicio to the end is selected and
  // painted black, then each stretch is selected in turn and painted blue. The user's own caret
  // and selection are therefore read first and put back last. Positions count UTF-32 characters,
  // not UTF-8 bytes, so an accented letter is one position. Text before Inicio keeps its colours.
  void Recolore(int Inicio) {
    const int Caret = SelStart(), Tamanho = SelLength();
    const std::u32string Texto = Utf8::ParaUtf32(Text());
    SetSelStart(Inicio);
    SetSelLength(static_cast<int>(Texto.size()) - Inicio);
    SetSelColor(clBlack);
    bool NaFormula = false;
    for (const auto& [De, Quantos] : RegrasConfiguracaoDocumentos::TrechosFormulas(Texto, Inicio)) {
      SetSelStart(De);
      SetSelLength(Quantos);
      SetSelColor(clBlue);
      // A stretch is closed when it ends in "]]" and has at least four characters, the length of
      // "[[]]". Anything else is still being typed.
      const bool Aberta = Texto.compare(De + Quantos - 2, 2, U"]]") != 0 || Quantos < 4;
      // The caret is in a formula when strictly inside it, or right at the end of an open one.
      // With "[[AB" (De 0, Quantos 4) a caret at 4 counts, so the next letter is blue; with
      // "[[AB]]" (Quantos 6) a caret at 5 counts, but at 6 or at 0 it doesn't.
      NaFormula = NaFormula || (De < Caret && (Caret < De + Quantos || (Aberta && Caret == De + Quantos)));
    }
    SetSelStart(Caret);
    // If text is still selected after this, the colour isn't set again, because that would repaint
    // the selection.
    SetSelLength(Tamanho);
    // What is typed next takes the colour of where the caret is.
    if (Tamanho == 0) SetSelColor(NaFormula ? clBlue : clBlack);
  }

  // Shift+Alt, whichever of the two comes last.
  std::function<void()> OnListaCampos;

  // A name typed at the caret, in the colour there.
  void InsereNome(const std::string& Nome) {
    // The qualified call goes straight to the base class, past this class's KeyPress, so the
    // letters of the name don't each set off the bracket test and a recolouring.
    for (char32_t C : Utf8::ParaUtf32(Nome)) TKvRichEdit::KeyPress(C);
  }

  // The Shift+Alt chord is swallowed before the base class sees it. Other keys go on to the base,
  // with a recolouring afterwards if a bracket may have come or gone.
  void KeyDown(uint16_t& Key, TShiftState Shift) override {
    if ((Key == Teclas::VK_MENU && (Shift & ssShift)) || (Key == Teclas::VK_SHIFT && (Shift & ssAlt))) {
      Key = 0;
      if (OnListaCampos) OnListaCampos();
      return;
    }
    // Decided before the base class acts, since afterwards the deleted character can no longer be
    // inspected. Shift+Insert pastes text whose content isn't known here, so it counts as a change
    // without a look at it.
    const bool Muda = (Key == Teclas::VK_DELETE && TocaColchete(false)) || (Key == Teclas::VK_INSERT && Shift == ssShift);
    TKvRichEdit::KeyDown(Key, Shift);
    if (Muda) RecoloreNoCaret();
  }

  void KeyPress(char32_t& Key) override {
    // The character 0x16 is what Ctrl+V sends. Backspace removes what is before the caret, or the
    // selection, while a printable character (32 and up) matters when it replaces a selection
    // holding a bracket. As in KeyDown, this must be settled before the base class alters the
    // text.
    const bool Muda = Key == U'[' || Key == U']' || Key == U'\x16' ||
                      (Key == Teclas::VK_BACK ? TocaColchete(true) : Key >= 32 && SelecaoTemColchete());
    TKvRichEdit::KeyPress(Key);
    if (Muda) RecoloreNoCaret();
  }

private:
  // Called after the base class has handled the key, so both the text and the caret are the new
  // ones.
  void RecoloreNoCaret() {
    Recolore(RegrasConfiguracaoDocumentos::InicioRecolore(Utf8::ParaUtf32(Text()), SelStart()));
  }

  // With nothing selected the piece is empty and the answer is false, so ordinary typing costs no
  // recolouring.
  bool SelecaoTemColchete() const {
    const std::u32string Selecao = Utf8::ParaUtf32(Text()).substr(SelStart(), SelLength());
    return Selecao.find_first_of(U"[]") != std::u32string::npos;
  }

  // The character the key removes, or the selection, holds a bracket.
  bool TocaColchete(bool Anterior) const {
    // A selection is removed whole by Delete and Backspace alike, so the direction matters only
    // without one.
    if (SelLength() > 0) return SelecaoTemColchete();
    const std::u32string Texto = Utf8::ParaUtf32(Text());
    const int Posicao = Anterior ? SelStart() - 1 : SelStart();
    // Backspace at the start gives position -1 and Delete at the end gives the text's size; both
    // are turned away here. In "a]" with the caret at 2, Backspace looks at position 1 and finds
    // the bracket, while Delete looks at 2 and finds nothing.
    return Posicao >= 0 && Posicao < static_cast<int>(Texto.size()) && (Texto[Posicao] == U'[' || Texto[Posicao] == U']');
  }
};

// The editor isn't bound to the dataset: MostraTexto brings the record's text in after a scroll or
// a return to consulting, and the BeforePost handler takes it back out. A new path that changes
// the record or posts it has to go through those same events, or the editor and the record part
// ways.
class TCadConfiguracaoDocumentos : public TTelaGenerica {
public:
  TCadConfiguracaoDocumentos(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    // Under the fields.
    int Topo = 0;
    // This must run before the buttons and the editor get the panel as parent, so that just the
    // fields built by the base constructor are measured. If the lowest ends at 60, Topo becomes
    // 68, the buttons take 68 to 92 and the editor 96 to 356.
    for (const TControl* C : PanelDados().Controls()) Topo = std::max(Topo, C->Top() + C->Height());
    Topo += 8;
    // Room for what is added below: a gap of 8, 28 for the button row and 260 for the editor make
    // 296.
    SetClientHeight(ClientHeight() + 300);
    const char* Nomes[3][2] = {{"BtnNegrito", "N"}, {"BtnItalico", "I"}, {"BtnSublinhado", "S"}};
    for (int I = 0; I < 3; ++I) {
      Estilos[I] = new TSpeedButton(this);
      Estilos[I]->SetName(Nomes[I][0]);
      Estilos[I]->SetParent(&PanelDados());
      Estilos[I]->SetCaption(Nomes[I][1]);
      Estilos[I]->SetBounds(8 + 26 * I, Topo, 24, 24);
    }
    REDTextoDocumento = new TEditorDocumento(this);
    REDTextoDocumento->SetName("REDTextoDocumento");
    REDTextoDocumento->SetParent(&PanelDados());
    // The 16 leaves a margin of 8 on each side; a narrow panel still gets an editor 500 wide.
    REDTextoDocumento->SetBounds(8, Topo + 28, std::max(PanelDados().ClientWidth() - 16, 500), 260);
    REDTextoDocumento->SetBtnNegrito(Estilos[0]);
    REDTextoDocumento->SetBtnItalico(Estilos[1]);
    REDTextoDocumento->SetBtnSublinhado(Estilos[2]);
    for (int I = 0; I < 3; ++I)
      Estilos[I]->OnClick = [this, I](TComponent*) {
        // The button's pressed look is flipped here by hand, together with the style in the
        // editor.
        Estilos[I]->SetDown(!Estilos[I]->Down());
        if (I == 0) REDTextoDocumento->AlternaNegrito();
        else if (I == 1) REDTextoDocumento->AlternaItalico();
        else REDTextoDocumento->AlternaSublinhado();
      };
    REDTextoDocumento->OnExit = [this](TComponent*) { ConfereTexto(); };
    REDTextoDocumento->OnListaCampos = [this] { AbreListaCampos(); };
    // The link follows the lookup's field, so a new choice refreshes the description without the
    // lookup control knowing of it.
    Selecao.SetDataSource(&FonteDados());
    Selecao.SetFieldName("FK_SELECTSRELATORIOS");
    Selecao.OnDataChange = [this] { CopiaDescricaoSelect(); };
    // Reloading the text on the way back to consulting also drops what was typed in an edit that
    // was cancelled.
    Encadeia(Barra().OnAfterModoConsulta, [this] {
      HabilitaEstilos(false);
      MostraTexto();
    });
    Encadeia(Barra().OnAfterModoEdicao, [this] { HabilitaEstilos(true); });
    // The handler already there is kept and called first; replacing it outright would cut off the
    // generic form's own work. The insert and post handlers below follow the same pattern.
    const auto Rolagem = DataSet().AfterScroll;
    DataSet().AfterScroll = [this, Rolagem](TClientDataSet& D) {
      if (Rolagem) Rolagem(D);
      MostraTexto();
    };
    const auto Inclusao = DataSet().AfterInsert;
    DataSet().AfterInsert = [this, Inclusao](TClientDataSet& D) {
      if (Inclusao) Inclusao(D);
      REDTextoDocumento->SetText("");
    };
    const auto Gravacao = DataSet().BeforePost;
    // Without this copy a post would save the record without what was typed. The earlier handler
    // runs first, so if it raises an exception, nothing is copied. Each record posted from this
    // form gets FLAGSISTEMA "S".
    DataSet().BeforePost = [this, Gravacao](TClientDataSet& D) {
      if (Gravacao) Gravacao(D);
      D.FieldByName("TEXTODOCUMENTO").SetAsString(REDTextoDocumento->LeTextoComMarcas());
      D.FieldByName("FLAGSISTEMA").SetAsString("S");
    };
    // The names must match those in the definition's Botoes; a button that isn't found is passed
    // over without a message.
    if (auto* B = dynamic_cast<TControl*>(FindComponent("BtnExporta"))) B->OnClick = [this](TComponent*) { Exporta(); };
    if (auto* B = dynamic_cast<TControl*>(FindComponent("BtnImporta"))) B->OnClick = [this](TComponent*) { Importa(); };
  }

  // The link is detached while the base class's data source still exists, and before its callback,
  // which captures this form, could reach members being destroyed.
  ~TCadConfiguracaoDocumentos() override { Selecao.SetDataSource(nullptr); }

  // The index carries the meaning: 0 bold, 1 italic, 2 underline, in the constructor's names, the
  // editor's links and the click handler alike.
  TSpeedButton* Estilos[3];
  TEditorDocumento* REDTextoDocumento;
  // The selection's column names, shown at the caret.
  TForm* FrmListaCampos = nullptr;
  // Created together with FrmListaCampos on the first opening, and null until then.
  TListBox* LBCampos = nullptr;

private:
  // The selection's columns while editing, sorted, under the caret's line.
  void AbreListaCampos() {
    // In browse state there is nothing to insert into.
    if (DataSet().State() == TDataSetState::dsBrowse) return;
    std::vector<std::string> Colunas = ColunasSelecao();
    std::sort(Colunas.begin(), Colunas.end());
    // Built once and reused; later openings just refill the list and move it.
    if (!FrmListaCampos) {
      FrmListaCampos = new TForm(this);
      FrmListaCampos->SetName("FrmListaCampos");
      FrmListaCampos->SetBorderStyle(bsNone);
      // Clicking elsewhere counts as giving up: the list closes and nothing is inserted.
      FrmListaCampos->OnDeactivate = [this](TComponent*) { FechaListaCampos(false); };
      LBCampos = new TListBox(FrmListaCampos);
      LBCampos->SetName("LBCampos");
      LBCampos->SetParent(FrmListaCampos);
      LBCampos->SetAlign(alClient);
      LBCampos->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
        // Other keys, such as the arrows, are left to the list itself.
        if (Key != Teclas::VK_RETURN && Key != Teclas::VK_ESCAPE) return;
        FechaListaCampos(Key == Teclas::VK_RETURN);
        Key = 0;
      };
      LBCampos->OnDblClick = [this](TComponent*) { FechaListaCampos(true); };
    }
    LBCampos->Items() = Colunas;
    // The first name is already chosen, so Enter right away inserts it; -1 marks an empty list.
    LBCampos->SetItemIndex(Colunas.empty() ? -1 : 0);
    PosicionaListaCampos();
    FrmListaCampos->Show();
    FrmListaCampos->SetActiveControl(LBCampos);
  }

  void FechaListaCampos(bool Insere) {
    // Return, Escape, a double click and the loss of activation all end here, so a call that finds
    // the list already hidden must do nothing.
    if (!FrmListaCampos->Visible()) return;
    // Taken before the form closes, and inserted after it. A negative index, from an empty list,
    // inserts nothing.
    const int Indice = LBCampos->ItemIndex();
    FrmListaCampos->Close();
    if (Insere && Indice >= 0) REDTextoDocumento->InsereNome(LBCampos->Items()[static_cast<size_t>(Indice)]);
    if (REDTextoDocumento->CanFocus()) FocusControl(REDTextoDocumento);
  }

  // Under the caret: the caret's line measured in the editor's font.
  void PosicionaListaCampos() {
    const std::u32string Texto = Utf8::ParaUtf32(REDTextoDocumento->Text());
    // Clamped to the range from 0 to the text's size, so the iterator and substring below stay
    // within the text.
    const size_t Caret = std::min(Texto.size(), static_cast<size_t>(std::max(0, REDTextoDocumento->SelStart())));
    // The search starts one before the caret, so a line break right after the caret isn't taken
    // for the line's start. In "ab\ncd" with the caret at 5 the break is found at 2, Inicio is 3,
    // "cd" is measured and Linha is 1.
    const size_t InicioLinha = Texto.rfind(U'\n', Caret == 0 ? 0 : Caret - 1);
    const size_t Inicio = InicioLinha == std::u32string::npos || Caret == 0 ? 0 : InicioLinha + 1;
    const int Linha = static_cast<int>(std::count(Texto.begin(), Texto.begin() + static_cast<long>(Caret), U'\n'));
    int Largura = 0, Altura = 0, W = 0;
    Exibidor().MedeTexto(*REDTextoDocumento->Font(), Utf8::DeUtf32(Texto.substr(Inicio, Caret - Inicio)), 0, Largura,
                         Altura);
    // The line height comes from a fixed sample, replacing the height just measured, so it doesn't
    // depend on what the caret's line holds. The width W is discarded.
    Exibidor().MedeTexto(*REDTextoDocumento->Font(), "Ag", 0, W, Altura);
    // The list starts at least 40 short of the editor's right edge and, below, 20 short of its
    // bottom. With a line height of 16 and Linha 1, T is 2 * 16 + 4 = 36.
    int L = std::min(Largura + 4, REDTextoDocumento->Width() - 40);
    int T = std::min((Linha + 1) * Altura + 4, REDTextoDocumento->Height() - 20);
    PontoNaTela(*REDTextoDocumento, L, T);
    FrmListaCampos->SetBounds(L, T, 180, 120);
  }

  // The selection's SQL is looked up again on each call, so the names follow the selection chosen
  // at that moment. With no selection chosen, the server isn't asked and an empty SQL is parsed.
  std::vector<std::string> ColunasSelecao() {
    const TField& Select = DataSet().FieldByName("FK_SELECTSRELATORIOS");
    const TValor Sql =
        Select.IsNull() ? TValor() : ValorCampoPorPk("SELECTSRELATORIOS", "TEXTOSQL", Select.AsInteger());
    return RegrasConfiguracaoDocumentos::ColunasDoSelect(Sql.EhNulo() ? "" : Sql.ComoTexto());
  }

  // The selection chosen while editing gives its description.
  void CopiaDescricaoSelect() {
    // The link also fires when the dataset merely moves to another record; writing to the
    // description then would be wrong, as nothing is being edited.
    if (DataSet().State() == TDataSetState::dsBrowse || !Selecao.Field()) return;
    const TField& Select = *Selecao.Field();
    const TValor Descricao =
        Select.IsNull() ? TValor() : ValorCampoPorPk("SELECTSRELATORIOS", "DESCRICAO", Select.AsInteger());
    TField& Destino = DataSet().FieldByName("DESCRICAOSELECT");
    if (Descricao.EhNulo()) Destino.Clear();
    else Destino.SetAsString(Descricao.ComoTexto());
  }

  TFieldDataLink Selecao;

  static void Encadeia(TNotifyEvent& Evento, std::function<void()> Depois) {
    // A copy, captured by value: the new handler replaces Evento, and calling Evento itself from
    // inside it would recurse without end.
    const auto Antes = Evento;
    Evento = [Antes, Depois](TComponent* Sender) {
      if (Antes) Antes(Sender);
      Depois();
    };
  }

  void HabilitaEstilos(bool Editando) {
    for (TSpeedButton* B : Estilos) B->SetEnabled(Editando);
  }

  void MostraTexto() {
    // A closed or empty dataset, or one without this field, shows an empty editor instead of the
    // previous record's text.
    const TField* Campo = DataSet().Active() && !DataSet().IsEmpty() ? DataSet().FindField("TEXTODOCUMENTO") : nullptr;
    REDTextoDocumento->AtribuiTextoComMarcas(Campo ? Campo->AsString() : "");
    // The formula colours are worked out again from the whole text on each load, then the caret
    // goes to the top.
    REDTextoDocumento->Recolore(0);
    REDTextoDocumento->SetSelStart(0);
  }

  // The formulas name only the chosen selection's columns.
  void ConfereTexto() {
    if (DataSet().State() == TDataSetState::dsBrowse) return;
    const std::vector<std::string> Colunas = ColunasSelecao();
    const RegrasConfiguracaoDocumentos::TErroFormula Erro =
        RegrasConfiguracaoDocumentos::ConfereFormulas(Utf8::ParaUtf32(REDTextoDocumento->Text()), Colunas);
    // A negative position means that no error was found.
    if (Erro.Posicao < 0) return;
    // An empty formula gets two messages, this one and then the general one. After either kind of
    // error the caret is put at the faulty place.
    if (Erro.Vazia) Mensagem("Macro vazia.", 1);
    Mensagem("Erro na expressão.", 1);
    REDTextoDocumento->SetSelStart(Erro.Posicao);
    REDTextoDocumento->SetSelLength(0);
    MantemFoco();
  }

  // The current template read anew, its line breaks as markers.
  void Exporta() {
    if (DataSet().IsEmpty() || DataSet().State() != TDataSetState::dsBrowse) return;
    // A separate dataset, because the text is rewritten with markers for the export. The Post
    // below stays in this local copy: no updates are applied to the server, and the form's own
    // record keeps its line breaks.
    TKvClientDataSet Atual;
    Atual.RemoteServer = &Modulo();
    Atual.ProviderName = DataSet().ProviderName;
    if (!Atual.AbrePorTipoSelect(3, DataSet().FieldByName("PK").AsInteger(), false) || Atual.IsEmpty()) return;
    std::string Texto;
    try {
      Atual.Edit();
      TField& Documento = Atual.FieldByName("TEXTODOCUMENTO");
      Documento.SetAsString(RegrasConfiguracaoDocumentos::QuebrasParaMarcas(Documento.AsString()));
      Atual.Post();
      ExportaDataSetTexto(Atual, NomeDataSet, {"DescricaoSelect"}, "G_ConfiguracaoDocumentos", true, "", "", Texto);
    } catch (const EConfiguracaoTexto& E) {
      Mensagem(E.what(), 1);
      return;
    }
    // Asked for after the text is complete, so a failed export never gets as far as choosing or
    // overwriting a file.
    TLibSalvaArquivo Dialogo(this, "Exportar no arquivo:", FiltroDocumentos, 1, "txt",
                             "Configuração de Documentos " + Atual.FieldByName("CODIGO").AsString() + ".txt");
    std::string Arquivo;
    if (!SalvaArquivoSobrepondo(Dialogo, Arquivo)) return;
    // Binary, so the text reaches the file byte for byte, without line-end translation; the import
    // reads it the same way.
    std::ofstream Saida(Arquivo, std::ios::binary);
    // The flush forces buffered output to be written now, so that a full disk, for instance, is
    // reported here and not lost in the destructor.
    if (!(Saida << Texto) || !Saida.flush()) Mensagem(Arquivo + " não pode ser criado.", 1);
  }

  // Read into a dataset of its own, the markers back as line breaks before each post.
  void Importa() {
    if (DataSet().State() != TDataSetState::dsBrowse) return;
    TOpenDialog Dialogo(this);
    Dialogo.Title = "Importar do arquivo:";
    Dialogo.Filter = FiltroDocumentos;
    Dialogo.FileName = "Configuração de Documentos";
    if (!Dialogo.Execute()) return;
    const std::string Arquivo = Dialogo.FileName;
    if (!std::filesystem::exists(Arquivo)) {
      Mensagem(Arquivo + " não existe.", 1);
      return;
    }
    std::ifstream Entrada(Arquivo, std::ios::binary);
    std::ostringstream Lido;
    Lido << Entrada.rdbuf();
    TKvClientDataSet Novos;
    Novos.RemoteServer = &Modulo();
    Novos.ProviderName = DataSet().ProviderName;
    // Stays 0 until a record is about to be posted, and so doubles as the sign that nothing was
    // imported.
    int Chave = 0;
    try {
      Novos.AbrePorTipoSelect(3, 0, false);
      // Runs for each record the import posts; the key is read here to know where to go
      // afterwards. With several records the last one's key remains.
      Novos.BeforePost = [&Chave](TClientDataSet& D) {
        TField& Documento = D.FieldByName("TEXTODOCUMENTO");
        Documento.SetAsString(RegrasConfiguracaoDocumentos::MarcasParaQuebras(Documento.AsString()));
        Chave = D.FieldByName("PK").AsInteger();
      };
      ImportaConfiguracaoTexto(Lido.str(), [this, &Novos](const std::string& Nome) -> std::optional<TKvClientDataSet*> {
        // The name is compared without regard to case; for any other dataset name the answer is
        // that there is none.
        if (Utf8::IguaisSemCaixa(Nome, NomeDataSet)) return &Novos;
        return std::nullopt;
      });
    } catch (const std::exception&) {
      // A failure after a post would leave a key behind; clearing it leads to the single message
      // below whatever went wrong.
      Chave = 0;
    }
    // A key alone isn't enough: changes still pending in the dataset mean that the record didn't
    // reach the server.
    if (Chave == 0 || Novos.ChangeCount() > 0) {
      Mensagem(Arquivo + " não pode ser importado.", 1);
      return;
    }
    Barra().VaiParaRegistro(Chave, true);
  }
};

}  // namespace

// A const object at namespace scope would be visible in this source file alone without the extern.
// In the options the first text is shown and the second stored, so "1/6" is kept as "6", which is
// also the default.
extern const DefinicaoTela CadConfiguracaoDocumentos{
    .Classe = "TCadConfiguracaoDocumentos",
    .Caption = "Configuração de Documentos",
    .Rotina = "AbreCadConfiguracaoDocumentos",
    .Modulo = "DMLib",
    .Provedor = "dspCadConfigDocumentos",
    .DataSet = "cdsCadConfigDocumentos",
    .Barra = {.Tabela = "CONFIGURACAODOCUMENTOS",
              .Generator = "G_CONFIGURACAODOCUMENTOS",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .MesmaLinha = true},
               {.Campo = "Fk_SelectsRelatorios", .Caption = "Tipo Relatório", .Tipo = TTipoCampo::Lookup,
                .Obrigatorio = true, .Lookup = "SelectsRelatorios"},
               {.Campo = "Compactado", .Caption = "Compactado", .Tipo = TTipoCampo::SimNao, .MesmaLinha = true},
               {.Campo = "LinhasPorPolegada", .Caption = "Salto de Linha", .Tipo = TTipoCampo::Opcoes,
                .Obrigatorio = true, .Opcoes = {{"1/6", "6"}, {"1/8", "8"}}, .MesmaLinha = true}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40},
                {.Campo = "LinhasPorPolegada", .Titulo = "Linhas Por Polegada", .Largura = 8}},
    .Padroes = {{"Compactado", "S"}, {"LinhasPorPolegada", "6"}},
    .Botoes = {{"BtnExporta", "E&xporta"}, {"BtnImporta", "Importa"}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      // Refers to the very object being defined here, which the constructor takes by reference.
      extern const DefinicaoTela CadConfiguracaoDocumentos;
      return new TCadConfiguracaoDocumentos(Dono, CadConfiguracaoDocumentos);
    },
};
