#include "platform/ui/JanelasMensagem.h"

#include <algorithm>
#include <memory>

#include "platform/ui/LibImagens.h"

namespace {

void CarregaFigura(TImage& Imagem, TIconeMensagem Icone) {
  int Indice = -1;
  switch (Icone) {
    case TIconeMensagem::Alerta: Indice = IndiceImagemPadrao("WARNING"); break;
    case TIconeMensagem::Erro: Indice = IndiceImagemPadrao("ERROR"); break;
    case TIconeMensagem::Informacao: Indice = IndiceImagemPadrao("INFORMATION"); break;
    case TIconeMensagem::Confirmacao: Indice = IndiceImagemPadrao("CONFIRMATION"); break;
    case TIconeMensagem::Nenhum: return;
  }
  *Imagem.Picture() = *ImagemPadrao(Indice).Imagem;
}

void PreparaJanela(TForm& Form) {
  Form.SetBorderStyle(bsSingle);
  Form.SetPosition(poScreenCenter);
  Form.Font()->SetName("MS Sans Serif");
  Form.Font()->SetSize(8);
}

TImage* CriaFigura(TForm& Form) {
  auto* Imagem = new TImage(&Form);
  Imagem->SetName("Imagem");
  Imagem->SetParent(&Form);
  Imagem->SetBounds(16, 25, 35, 35);
  Imagem->SetTransparent(true);
  return Imagem;
}

TLabel* CriaRotulo(TForm& Form) {
  auto* Rotulo = new TLabel(&Form);
  Rotulo->SetName("LblMsg");
  Rotulo->SetParent(&Form);
  Rotulo->SetWordWrap(true);
  return Rotulo;
}

void Centraliza(TForm& Form) {
  Form.SetBounds(std::max(0, (Screen().Width() - Form.Width()) / 2),
                 std::max(0, (Screen().Height() - Form.Height()) / 2), Form.Width(), Form.Height());
}

}  // namespace

// TLibMensagem

KV_DEFINE_CLASSE(TLibMensagem, TForm, )

TLibMensagem::TLibMensagem(TComponent* AOwner) : TForm(AOwner) {
  SetName("LibMensagem");
  PreparaJanela(*this);
  Imagem = CriaFigura(*this);
  LblMsg = CriaRotulo(*this);
  const struct {
    TBitBtn** Botao;
    const char* Nome;
    const char* Caption;
    int Resultado;
  } Definicoes[] = {
      {&BtnSim, "BtnSim", "&Sim", mrYes},          {&BtnOk, "BtnOk", "&Ok", mrOk},
      {&BtnTodos, "BtnTodos", "&Todos", mrAll},    {&BtnNao, "BtnNao", "&Não", mrNo},
      {&BtnNaoParaTodos, "BtnNaoParaTodos", "Não para Todos", mrNoToAll},
      {&BtnSimParaTodos, "BtnSimParaTodos", "Sim para Todos", mrYesToAll},
      {&BtnAborta, "BtnAborta", "A&borta", mrAbort}, {&BtnCancela, "BtnCancela", "&Cancela", mrCancel},
      {&BtnRepetir, "BtnRepetir", "&Repetir", mrRetry}, {&BtnIgnora, "BtnIgnora", "&Ignora", mrIgnore},
      {&BtnAjuda, "BtnAjuda", "&Ajuda", mrNone},
  };
  for (const auto& D : Definicoes) {
    auto* B = new TBitBtn(this);
    B->SetName(D.Nome);
    B->SetParent(this);
    B->SetCaption(D.Caption);
    // The two "para Todos" captions need a wider button.
    B->SetBounds(0, 0, D.Resultado == mrNoToAll || D.Resultado == mrYesToAll ? 110 : 75, 25);
    B->Font()->SetBold(true);
    B->SetModalResult(D.Resultado);
    B->SetVisible(false);
    *D.Botao = B;
  }
  BtnSim->SetDefault(true);
  BtnOk->SetDefault(true);
  BtnNao->SetCancel(true);
  BtnCancela->SetCancel(true);
  OnClose = [this](TComponent*, TCloseAction&) {
    if (ModalResult() == mrCancel && FPergunta) SetModalResult(mrNo);
  };
}

std::vector<TBitBtn*> TLibMensagem::Botoes() const {
  return {BtnSim, BtnOk, BtnTodos, BtnNao, BtnNaoParaTodos, BtnSimParaTodos, BtnAborta, BtnCancela, BtnRepetir, BtnIgnora, BtnAjuda};
}

void TLibMensagem::Prepara(const TPedidoMensagem& Pedido) {
  SetCaption(Pedido.Titulo);
  LblMsg->SetCaption(Pedido.Texto);
  FPergunta = Pedido.Icone == TIconeMensagem::Confirmacao;
  CarregaFigura(*Imagem, Pedido.Icone);
  FPadrao = nullptr;
  for (TBitBtn* B : Botoes()) B->SetTag(0);
  for (size_t I = 0; I < Pedido.Botoes.size(); ++I)
    for (TBitBtn* B : Botoes())
      if (B->ModalResult() == Pedido.Botoes[I].Resultado) {
        B->SetTag(1);  // shown
        if (I == Pedido.Foco) FPadrao = B;
      }
}

void TLibMensagem::Resize() {
  TForm::Resize();
  if (FDimensionado) return;
  FDimensionado = true;
  const auto Todos = Botoes();
  const int N = static_cast<int>(std::count_if(Todos.begin(), Todos.end(), [](TBitBtn* B) { return B->Tag() == 1; }));
  // The shown buttons side by side, 5 apart.
  int Fileira = -5;
  for (TBitBtn* B : Todos)
    if (B->Tag() == 1) Fileira += B->Width() + 5;
  const int AlturaBotao = BtnOk->Height();
  const int Moldura = Width() - ClientWidth();
  int Largura = (Screen().Width() - Height()) / 2;
  Largura = std::max(Largura, N >= 3 ? Fileira + 2 * AlturaBotao + Moldura : 155 + 2 * AlturaBotao + Moldura);
  SetWidth(Largura);
  LblMsg->SetAutoSize(false);
  LblMsg->SetTop(AlturaBotao);
  LblMsg->SetLeft(Imagem->Width() + 32);
  LblMsg->SetWidth(ClientWidth() - LblMsg->Left() - 16);
  LblMsg->AjustaTamanho();
  SetWidth(LblMsg->Left() + LblMsg->Width() + 32);
  SetClientHeight(3 * AlturaBotao + LblMsg->Height() + AlturaBotao / 2);
  Centraliza(*this);
  int Esquerda = (ClientWidth() - Fileira - 10) / 2;
  for (TBitBtn* B : Todos) {
    if (B->Tag() != 1) continue;
    B->SetBounds(Esquerda, 2 * AlturaBotao + LblMsg->Height(), B->Width(), B->Height());
    B->SetVisible(true);
    Esquerda += B->Width() + 5;
  }
}

void TLibMensagem::DoShow() {
  TForm::DoShow();
  if (FPadrao && FPadrao->CanFocus()) FocusControl(FPadrao);
}

// TLibMsgBox

KV_DEFINE_CLASSE(TLibMsgBox, TForm, )

TLibMsgBox::TLibMsgBox(TComponent* AOwner) : TForm(AOwner) {
  SetName("LibMsgBox");
  PreparaJanela(*this);
  Imagem = CriaFigura(*this);
  LblMsg = CriaRotulo(*this);
}

void TLibMsgBox::Prepara(const TPedidoMensagem& Pedido) {
  SetCaption(Pedido.Titulo);
  LblMsg->SetCaption(Pedido.Texto);
  CarregaFigura(*Imagem, Pedido.Icone);
  FCaptions.clear();
  for (const auto& B : Pedido.Botoes) FCaptions.emplace_back(B.Caption, nullptr);
  if (FCaptions.empty()) FCaptions.emplace_back("Fechar", nullptr);
  TFont Negrito;
  Negrito.Assign(*Font());
  Negrito.SetBold(true);
  for (const auto& C : FCaptions) {
    int Largura = 0, Altura = 0;
    Exibidor().MedeTexto(Negrito, CaptionSemAtalho(C.first), 0, Largura, Altura);
    FPasso = std::max(FPasso, Largura + 5 + 12);
  }
}

void TLibMsgBox::Resize() {
  TForm::Resize();
  if (FDimensionado) return;
  FDimensionado = true;
  const int N = static_cast<int>(FCaptions.size());
  const int Moldura = Width() - ClientWidth();
  SetWidth(std::max(Width(), N * FPasso + Moldura + 95));
  LblMsg->Font()->SetBold(true);
  LblMsg->SetAutoSize(false);
  LblMsg->SetTop(25);
  LblMsg->SetLeft(Imagem->Width() + 32);
  LblMsg->SetWidth(ClientWidth() - LblMsg->Left() - 16);
  LblMsg->AjustaTamanho();
  SetWidth(std::max(LblMsg->Left() + LblMsg->Width() + 32, Width()));
  SetClientHeight(LblMsg->Height() + 87);
  Centraliza(*this);
  for (int I = 0; I < N; ++I) {
    auto* B = new TButton(this);
    B->SetParent(this);
    B->SetCaption(FCaptions[I].first);
    B->Font()->SetBold(true);
    B->SetBounds((ClientWidth() - N * FPasso) / 2 + I * FPasso + 5, 2 * B->Height() + LblMsg->Height(), FPasso - 5,
                 B->Height());
    FCaptions[I].second = B;
    B->OnClick = [this, Caption = FCaptions[I].first](TComponent*) {
      const auto It = std::find_if(FCaptions.begin(), FCaptions.end(), [&](const auto& C) { return C.first == Caption; });
      FResposta = static_cast<int>(It - FCaptions.begin());
      Close();
    };
    B->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
      if (Key == Teclas::VK_ESCAPE) Close();
    };
  }
}

void TLibMsgBox::DoShow() {
  TForm::DoShow();
  if (!FCaptions.empty() && FCaptions.front().second) FocusControl(FCaptions.front().second);
}

// TLibPerguntaTexto

KV_DEFINE_CLASSE(TLibPerguntaTexto, TForm, )

TLibPerguntaTexto::TLibPerguntaTexto(TComponent* AOwner) : TForm(AOwner) {
  SetName("LibPerguntaTexto");
  PreparaJanela(*this);
  SetClientWidth(360);
  SetClientHeight(110);
  LblPrompt = new TLabel(this);
  LblPrompt->SetName("LblPrompt");
  LblPrompt->SetParent(this);
  LblPrompt->SetBounds(12, 12, 336, 13);
  EdtTexto = new TEdit(this);
  EdtTexto->SetName("EdtTexto");
  EdtTexto->SetParent(this);
  EdtTexto->SetBounds(12, 30, 336, 21);
  LblPrompt->SetFocusControl(EdtTexto);
  const auto Botao = [this](const char* Nome, const char* Caption, int Resultado, int Esquerda) {
    auto* B = new TButton(this);
    B->SetName(Nome);
    B->SetParent(this);
    B->SetCaption(Caption);
    B->SetModalResult(Resultado);
    B->SetBounds(Esquerda, 70, 80, 25);
    return B;
  };
  BtnOk = Botao("BtnOk", "OK", mrOk, 184);
  BtnOk->SetDefault(true);
  BtnCancela = Botao("BtnCancela", "Cancelar", mrCancel, 268);
  BtnCancela->SetCancel(true);
  SetActiveControl(EdtTexto);
}

void TLibPerguntaTexto::Prepara(const TPedidoTexto& Pedido) {
  SetCaption(Pedido.Titulo);
  LblPrompt->SetCaption(Pedido.Rotulo);
  EdtTexto->SetText(Pedido.TextoInicial);
}

// The service

TInteracaoJanelas::TInteracaoJanelas() : FAnterior(InstalaServicoInteracao(this)) {}

TInteracaoJanelas::~TInteracaoJanelas() { InstalaServicoInteracao(FAnterior); }

int TInteracaoJanelas::Mostra(const TPedidoMensagem& Pedido) {
  TComponent* Dono = Application().MainForm();
  if (Pedido.Modelo == TModeloCaixa::Mensagem) {
    std::unique_ptr<TLibMensagem> Janela(new TLibMensagem(Dono));
    Janela->Prepara(Pedido);
    Janela->SetBounds(1, 1, 1, 1);
    Janela->SetModalResult(mrNone);
    return Janela->ShowModal();
  }
  std::unique_ptr<TLibMsgBox> Janela(new TLibMsgBox(Dono));
  Janela->Prepara(Pedido);
  Janela->SetBounds(1, 1, 1, 1);
  Janela->ShowModal();
  const int Indice = Janela->Resposta();
  return Indice >= 0 && Indice < static_cast<int>(Pedido.Botoes.size()) ? Pedido.Botoes[Indice].Resultado
                                                                    : Pedido.ResultadoFechar;
}

std::optional<std::string> TInteracaoJanelas::PerguntaTexto(const TPedidoTexto& Pedido) {
  std::unique_ptr<TLibPerguntaTexto> Janela(new TLibPerguntaTexto(Application().MainForm()));
  Janela->Prepara(Pedido);
  Centraliza(*Janela);
  if (Janela->ShowModal() != mrOk) return std::nullopt;
  return Janela->EdtTexto->Text();
}
