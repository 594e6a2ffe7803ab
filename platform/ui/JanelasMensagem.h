#pragma once
// The windows of the message boxes: TLibMensagem (Mensagem, MostraMensagem)
// and TLibMsgBox (MensagemOpcoes, and the platform's plain box), the text
// question TLibPerguntaTexto, and the interaction service that shows them
// through the back end in use.
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Forms.h"
#include "platform/interacao/Interacao.h"

class TLibMensagem : public TForm {
  KV_CLASSE
public:
  explicit TLibMensagem(TComponent* AOwner);
  // Buttons as in the request (by their modal results), focus, picture and kind.
  void Prepara(const TPedidoMensagem& Pedido);

  TLabel* LblMsg;
  TImage* Imagem;
  TBitBtn *BtnSim, *BtnOk, *BtnTodos, *BtnNao, *BtnNaoParaTodos, *BtnSimParaTodos, *BtnAborta, *BtnCancela, *BtnRepetir, *BtnIgnora, *BtnAjuda;

protected:
  void Resize() override;
  void DoShow() override;

private:
  // In the order of the layout.
  std::vector<TBitBtn*> Botoes() const;
  TBitBtn* FPadrao = nullptr;
  bool FPergunta = false;
  bool FDimensionado = false;
};

class TLibMsgBox : public TForm {
  KV_CLASSE
public:
  explicit TLibMsgBox(TComponent* AOwner);
  // Caption, text, picture and one button per caption (none: "Fechar").
  void Prepara(const TPedidoMensagem& Pedido);
  // The 0-based index of the caption pressed; -1 when closed without one.
  int Resposta() const { return FResposta; }

  TLabel* LblMsg;
  TImage* Imagem;

protected:
  void Resize() override;
  void DoShow() override;

private:
  std::vector<std::pair<std::string, TButton*>> FCaptions;
  int FPasso = 80;
  int FResposta = -1;
  bool FDimensionado = false;
};

// The text question: the prompt over a line of text, "OK" (Enter) and
// "Cancelar" (Esc, the close box).
class TLibPerguntaTexto : public TForm {
  KV_CLASSE
public:
  explicit TLibPerguntaTexto(TComponent* AOwner);
  void Prepara(const TPedidoTexto& Pedido);

  TLabel* LblPrompt;
  TEdit* EdtTexto;
  TButton* BtnOk;
  TButton* BtnCancela;
};

// Installed for its lifetime: boxes become these windows, owned by the main form.
class TInteracaoJanelas : public TServicoInteracao {
public:
  TInteracaoJanelas();
  ~TInteracaoJanelas() override;
  TInteracaoJanelas(const TInteracaoJanelas&) = delete;
  TInteracaoJanelas& operator=(const TInteracaoJanelas&) = delete;
  int Mostra(const TPedidoMensagem& Pedido) override;
  std::optional<std::string> PerguntaTexto(const TPedidoTexto& Pedido) override;

private:
  TServicoInteracao* FAnterior;
};
