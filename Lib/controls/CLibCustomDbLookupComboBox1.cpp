#include "Lib/controls/CLibCustomDbLookupComboBox1.h"

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibPicture.h"
#include "Lib/controls/MarcaExecucao.h"
#include "platform/base/Log.h"
#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TKvCustomDbLookupComboBox1, TKvCustomDbLookupComboBox,
                 Texto("DataField", &TKvCustomDbLookupComboBox1::DataField,
                       &TKvCustomDbLookupComboBox1::AtribuiDataField),
                 Texto("KeyField", &TKvCustomDbLookupComboBox1::KeyField, &TKvCustomDbLookupComboBox1::AtribuiKeyField),
                 Texto("KeyFieldDisplay", &TKvCustomDbLookupComboBox1::KeyFieldDisplay,
                       &TKvCustomDbLookupComboBox1::AtribuiKeyFieldDisplay),
                 Inteiro("MinimoParaSelect", &TKvCustomDbLookupComboBox1::MinimoParaSelect,
                         &TKvCustomDbLookupComboBox1::AtribuiMinimoParaSelect),
                 Texto("Lookup", &TKvCustomDbLookupComboBox1::Lookup, &TKvCustomDbLookupComboBox1::AtribuiLookup),
                 Texto("ProviderName", &TKvCustomDbLookupComboBox1::ProviderName,
                       &TKvCustomDbLookupComboBox1::AtribuiProviderName))
KV_DEFINE_CLASSE(TKvDbLookupComboBox, TKvCustomDbLookupComboBox1, Objeto("Kovra", &TKvDbLookupComboBox::Kovra))

namespace {
constexpr const char* MensagemDicaTeclado = "Ctrl-Seta para Baixo: Pesquisa Rápida";
}  // namespace

TKvCustomDbLookupComboBox1::TKvCustomDbLookupComboBox1(TComponent* AOwner) : TKvCustomDbLookupComboBox(AOwner) {
  FDados.OnFilterRecord = [this](TClientDataSet&, bool& Aceita) { FiltraRegistro(Aceita); };
  FFonteDados.SetDataSet(&FDados);
  FDataLink.OnDataChange = [this] { MudancaRegistro(); };
  Edit()->OnExit = [this](TComponent*) { LocalizaTextoDigitado(); };
  AtribuiBotaoAdicional(true);
}

TKvCustomDbLookupComboBox1::~TKvCustomDbLookupComboBox1() {
  FDataLink.OnDataChange = nullptr;
  FDataLink.SetDataSource(nullptr);
  if (FGrade) FGrade->SetDataSource(nullptr);
  FFonteDados.SetDataSet(nullptr);
}

void TKvCustomDbLookupComboBox1::AtribuiKeyField(const std::string& Valor) {
  FKeyField = Valor;
  if (FKeyFieldDisplay.empty()) FKeyFieldDisplay = Valor;
}

void TKvCustomDbLookupComboBox1::AtribuiKeyFieldDisplay(const std::string& Valor) {
  FKeyFieldDisplay = Valor.empty() ? FKeyField : Valor;
}

void TKvCustomDbLookupComboBox1::AtribuiBotaoAdicional(bool Valor) {
  TKvCustomDbLookupComboBox::AtribuiBotaoAdicional(Valor);
  FDicaTeclado = MensagemDicaTeclado;
  if (Valor) FDicaTeclado += "  -  Ctrl-Enter: Cadastro";
}

void TKvCustomDbLookupComboBox1::LimpaConfiguracao() {
  CampoOrdenacao.clear();
  FKeyField.clear();
  KeyFieldAssociado.clear();
  FKeyFieldDisplay.clear();
  ListField.clear();
  ListFieldDisplay.clear();
  ListFieldLength.clear();
  ListFieldPicture.clear();
  ListNomeTabelas.clear();
  FLookup.clear();
  Params = TParams();
}

void TKvCustomDbLookupComboBox1::AtribuiCDSExplicito(TKvClientDataSet* Valor) {
  if (Valor == FCDSExplicito) return;
  if (Valor && FDados.RemoteServer) {
    if (Mensagem("Atribuindo-se o CDSExplicito as informações usadas para acesso ao banco de forma implicita "
                 "seram removidas. Confirma ?",
                 3, bmNao) != mrYes)
      return;
    FDados.RemoteServer = nullptr;
    LimpaConfiguracao();
  }
  FCDSExplicito = Valor;
  if (Valor && Utf8::Apara(LeText()).empty()) AtualizaPelaChave();
}

void TKvCustomDbLookupComboBox1::AtribuiRemoteServer(IAppServer* Valor) {
  if (Valor && FCDSExplicito) {
    if (Mensagem("Atribuindo-se o RemoteServer as informações usadas para acesso ao banco de forma explicita "
                 "seram removidas. Confirma ?",
                 3, bmNao) != mrYes)
      return;
    LimpaConfiguracao();
    FCDSExplicito = nullptr;
  } else if (!Valor && FCDSExplicito) {
    LimpaConfiguracao();
  }
  FDados.RemoteServer = Valor;
}

// A record that cannot be read at the load (a lookup the server refuses
// the user) is logged and not shown, as a change of the bound dataset's.
void TKvCustomDbLookupComboBox1::Loaded() {
  TKvCustomDbLookupComboBox::Loaded();
  if (!Utf8::Apara(LeText()).empty()) return;
  try {
    AtualizaPelaChave();
  } catch (const std::exception& E) {
    RegistraLog(Name() + ": " + E.what());
  }
}

void TKvCustomDbLookupComboBox1::Notification(TComponent* Componente, TOperacao Operacao) {
  TKvCustomDbLookupComboBox::Notification(Componente, Operacao);
  if (Operacao == TOperacao::opRemove && Componente == FLista) {
    FLista = nullptr;
    FGrade = nullptr;
  }
}

// ---- The bound field ----

TField* TKvCustomDbLookupComboBox1::CampoVinculado() const { return FDataLink.Field(); }

bool TKvCustomDbLookupComboBox1::ControlesVinculadosDesligados() const {
  const TDataSource* Fonte = FDataLink.DataSource();
  return Fonte && Fonte->DataSet() && Fonte->DataSet()->ControlsDisabled();
}

// A refresh runs unless the bound dataset's controls are disabled, which a
// forced refresh and a given key overrule.
bool TKvCustomDbLookupComboBox1::Liberado() const {
  return !ControlesVinculadosDesligados() || FForcaAtualizacao || FModoChave;
}

void TKvCustomDbLookupComboBox1::EditaVinculado() {
  const TDataSource* Fonte = FDataLink.DataSource();
  TClientDataSet* Vinculado = Fonte ? Fonte->DataSet() : nullptr;
  if (!Vinculado || !Vinculado->Active()) return;
  if (Vinculado->State() != TDataSetState::dsEdit && Vinculado->State() != TDataSetState::dsInsert)
    FDataLink.Edit();
}

// ---- Display ----

void TKvCustomDbLookupComboBox1::ExibeTexto(const std::string& Texto) {
  const std::string Aparado = Utf8::Apara(Texto);
  TKvCustomComboBox1::AtribuiText(Aparado);
  FUltimoTexto = Aparado;
}

void TKvCustomDbLookupComboBox1::ExibeAssociado(const std::string& Texto) {
  if (!EditAssociado()) return;
  const bool Vazio = Utf8::Apara(LeText()).empty();
  EditAssociado()->SetText(ExibeMensagemSeVazio && Vazio ? MensagemSeVazio : Texto);
  EditAssociado()->SetHint(EditAssociado()->Text());
}

void TKvCustomDbLookupComboBox1::ExibeRegistro() {
  if (FExibindo || (!FDados.RemoteServer && !FCDSExplicito) || !Liberado()) return;
  TMarcaExecucao Exibindo(FExibindo);
  TField* Vinculado = CampoVinculado();
  if (FDados.Active()) {
    if (!FKeyFieldDisplay.empty()) {
      const TField* Display = FDados.FindField(FKeyFieldDisplay);
      if (!Display) throw EKvLookup(Name() + ": Field não existe: " + FKeyFieldDisplay);
      const std::string Valor = Display->AsString();
      if (!FSaindo && FKeyField == FKeyFieldDisplay && Valor.empty())
        ExibeTexto(DataField().empty() || !Vinculado ? std::string() : Vinculado->Text());
      else if (RelacionamentoObrigatorio || !FSaindo)
        ExibeTexto(Valor);
    }
    const TDataSource* Fonte = FDataLink.DataSource();
    if (!FKeyField.empty() && Fonte && Fonte->DataSet() && Fonte->DataSet()->Active()) {
      const TField* Chave = FDados.FindField(FKeyField);
      if (!Chave) throw EKvLookup(Name() + ": Field não existe: " + FKeyField);
      if (Vinculado) {
        if (FDataLink.Editing()) {
          if (RelacionamentoObrigatorio) Vinculado->SetValue(Chave->Value());
          else Vinculado->SetAsString(Utf8::Apara(LeText()));
        }
        FUltimaChave = Vinculado->Text();
      }
    }
    if (!KeyFieldAssociado.empty()) {
      if (const TField* Associado = FDados.FindField(KeyFieldAssociado)) {
        const std::string Descricao = Associado->AsString();
        const bool NaoLocalizado = FKeyField == FKeyFieldDisplay && FDataLink.DataSource() && Vinculado &&
                                   !Vinculado->Text().empty() && Descricao.empty() &&
                                   !(FSaindo && RelacionamentoObrigatorio);
        ExibeAssociado(NaoLocalizado ? "Expressão não localizada." : Descricao);
      }
    }
  } else {
    ExibeAssociado("");
    if (RelacionamentoObrigatorio && Vinculado && FDataLink.Editing()) Vinculado->Clear();
  }
  if (OnAfterDisplayEdits) OnAfterDisplayEdits(this);
}

// A record of the own dataset answers the search: the empty record of a
// CDSExplicito copy stands for none.
bool TKvCustomDbLookupComboBox1::Encontrou() const {
  if (!FDados.Active() || FDados.IsEmpty()) return false;
  const TField* Chave = FKeyField.empty() ? nullptr : FDados.FindField(FKeyField);
  return !Chave || !Chave->IsNull();
}

void TKvCustomDbLookupComboBox1::LocalizaTextoDigitado() {
  TMarcaExecucao Saindo(FSaindo);
  FTipoBusca = tbNenhuma;
  if (Utf8::Apara(LeText()) != FUltimoTexto) {
    FUltimaChave.clear();
    FValidado = false;
  }
  if (BuscaRegistro(tbTexto) && ConfirmaValorDigitado()) ExibeRegistro();
}

bool TKvCustomDbLookupComboBox1::ConfirmaValorDigitado() {
  const std::string Texto = Utf8::Apara(LeText());
  if (!ConfirmaNaoRelacionamento || RelacionamentoObrigatorio || Texto.empty() || Texto == FUltimoTexto ||
      Encontrou())
    return true;
  if (Mensagem("Valor não cadastrado, aceita valor digitado ?", 3, bmNao) != mrYes) {
    if (CanFocus()) Edit()->SetFocus();
    return false;
  }
  FUltimoTexto = Texto;
  return true;
}

bool TKvCustomDbLookupComboBox1::ValidaConteudo() {
  if (!Edit()->Enabled() || Utf8::Apara(LeText()).empty()) return true;
  if (RelacionamentoObrigatorio) {
    FUltimaChave.clear();
    FUltimoTexto.clear();
  }
  if (!FValidado) BuscaRegistro(tbTexto);
  if (Encontrou()) {
    FValidado = true;
    ExibeRegistro();
    return true;
  }
  // Asked here, before the focus leaves, so that Não keeps it on the control.
  if (!RelacionamentoObrigatorio) return ConfirmaValorDigitado();
  Mensagem("Valor inválido para o campo.", 1, bmOk);
  return false;
}

void TKvCustomDbLookupComboBox1::AtribuiValorChave(const TValor& Chave) {
  TMarcaExecucao Modo(FModoChave);
  FValorChave = Chave;
  FTipoBusca = tbNenhuma;
  FPulaPrimeiraCopia = false;
  if (ValorParaTexto(Chave) != FUltimaChave) {
    FUltimoTexto.clear();
    FUltimaChave.clear();
  }
  if (BuscaRegistro(tbChave)) ExibeRegistro();
}

void TKvCustomDbLookupComboBox1::AtualizaPelaChave() {
  if (BuscaRegistro(tbChave)) ExibeRegistro();
}

// The change that the display's own write to the bound field causes is not
// followed: the records would be read again while being shown. A record
// that cannot be read (its server base missing) is logged and not shown:
// the change comes from the bound dataset, which may be opening or going
// away, and must not fail for it.
void TKvCustomDbLookupComboBox1::MudancaRegistro() {
  if (FExibindo) return;
  FTipoBusca = tbNenhuma;
  try {
    AtualizaPelaChave();
  } catch (const std::exception& E) {
    RegistraLog(Name() + ": " + E.what());
  }
}

void TKvCustomDbLookupComboBox1::AtualizaExibicao() {
  if (!Utf8::Apara(LeText()).empty() && DataField().empty()) {
    LocalizaTextoDigitado();
    return;
  }
  FUltimoTexto.clear();
  FUltimaChave.clear();
  TMarcaExecucao Forca(FForcaAtualizacao);
  FTipoBusca = tbNenhuma;
  AtualizaPelaChave();
}

void TKvCustomDbLookupComboBox1::AtribuiText(const std::string& Valor) {
  TKvCustomComboBox1::AtribuiText(Valor);
  LocalizaTextoDigitado();
}

void TKvCustomDbLookupComboBox1::AtribuiTextoELocaliza(const std::string& Texto) {
  FUltimaChave.clear();
  AtribuiText(Texto);
  TMarcaExecucao Forca(FForcaAtualizacao);
  if (BuscaRegistro(tbChave)) LocalizaTextoDigitado();
}

void TKvCustomDbLookupComboBox1::ReabreSeAbreTabela() {
  if (AbreTabelaEofBof == atNone) return;
  FSelectFeito = false;
  AtualizaExibicao();
}

void TKvCustomDbLookupComboBox1::EsqueceBusca() {
  FTipoBusca = tbNenhuma;
  FUltimoTexto.clear();
  FUltimaChave.clear();
  FValidado = false;
}

// ---- Buttons and keys ----

void TKvCustomDbLookupComboBox1::ClickBtnAdicional() {
  if (Edit()->CanFocus()) Edit()->SetFocus();
  int Chave = 0;
  if (OnClickBtnAdicional) OnClickBtnAdicional(this, Chave);
  if (CanFocus() && !ReadOnly() && Chave != 0) {
    // The key answered is taken as a typed one: its record put in edit.
    EditaVinculado();
    AtribuiValorChave(TValor::Inteiro32(Chave));
  }
  FTipoBusca = tbNenhuma;
}

void TKvCustomDbLookupComboBox1::ClickBtnConsulta() {
  if (!Edit()->CanFocus()) return;
  Edit()->SetFocus();
  if (ReadOnly()) return;
  if (OnClickBtnConsulta) {
    int Chave = 0;
    OnClickBtnConsulta(this, Chave);
    if (CanFocus() && Chave != 0) AtribuiValorChave(TValor::Inteiro32(Chave));
    FTipoBusca = tbNenhuma;
    return;
  }
  if (ListField.empty() || (ListNomeTabelas.empty() && !FCDSExplicito)) return;
  if (!BuscaRegistro(FMinimoParaSelect > 0 ? tbVazia : tbTodos)) return;
  if (!FLista) CriaLista();
  else AplicaFormatos();
  AbreLista();
}

void TKvCustomDbLookupComboBox1::EditKeyDown(uint16_t& Key, TShiftState Shift) {
  if (Utf8::Apara(LeText()) != FUltimoTexto) FValidado = false;
  FTipoBusca = tbNenhuma;
  TKvCustomDbLookupComboBox::EditKeyDown(Key, Shift);
  if (Key == Teclas::VK_DELETE || (Key == Teclas::VK_INSERT && Shift == ssShift)) EditaVinculado();
}

void TKvCustomDbLookupComboBox1::EditKeyPress(char32_t& Key) {
  FTipoBusca = tbNenhuma;
  TKvCustomDbLookupComboBox::EditKeyPress(Key);
  if (Key == Teclas::VK_BACK || Key == 22 || Key == 24 || (Key >= 32 && Key <= 255)) {
    EditaVinculado();
    if (Key >= 32 && !PictureVazia(FPicture) && !ReadOnly()) DigitaNaPicture(Key);
  } else if (Key == Teclas::VK_ESCAPE) {
    FUltimoTexto.clear();
    FUltimaChave.clear();
    FDataLink.Reset();
    SelecionaTexto();
    Key = 0;
  }
}

void TKvCustomDbLookupComboBox1::DigitaNaPicture(char32_t& Key) {
  const std::string Texto = LeText();
  const auto Inicio = static_cast<size_t>(Edit()->SelStart());
  std::string Antes = Utf8::Copia(Texto, 0, Inicio);
  Utf8::Acrescenta(Antes, Key);
  Key = 0;
  const std::string Depois = Utf8::Copia(Texto, Inicio + static_cast<size_t>(Edit()->SelLength()));
  Edit()->SetText(PictureAteDigitado(Antes + Depois, FPicture));
  Edit()->SetSelStart(static_cast<int>(Utf8::Tamanho(PictureAteDigitado(Antes, FPicture))));
}

TKvDbLookupComboBox::TKvDbLookupComboBox(TComponent* AOwner) : TKvControle<TKvCustomDbLookupComboBox1>(AOwner) {}
