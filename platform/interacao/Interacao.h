#pragma once
// The one road by which any code shows a message box or asks a question.
// The installed service decides how: the forms layer shows a window, tests
// answer from a script, and with no window the text goes to the log and the
// box answers its default.
#include <deque>
#include <optional>
#include <string>
#include <vector>

// The picture of a box.
enum class TIconeMensagem { Nenhum, Alerta, Erro, Informacao, Confirmacao };

// Modal results, as the boxes answer them.
namespace ResultadoModal {
constexpr int Nenhum = 0, Ok = 1, Cancela = 2, Aborta = 3, Repetir = 4, Ignora = 5,
              Sim = 6, Nao = 7, Todos = 8, NaoParaTodos = 9, SimParaTodos = 10;
}

struct TBotaoMensagem {
  std::string Caption;  // with its "&" accelerator, as shown
  int Resultado = ResultadoModal::Nenhum;  // Nenhum: pressing it leaves the box open
};

// Which box shows the request: the platform's plain box, `Mensagem`'s fixed
// family of buttons, or `MensagemOpcoes`' captions of the caller.
enum class TModeloCaixa { Plataforma, Mensagem, Opcoes };

struct TPedidoMensagem {
  TModeloCaixa Modelo = TModeloCaixa::Plataforma;
  std::string Titulo;
  std::string Texto;
  TIconeMensagem Icone = TIconeMensagem::Nenhum;
  std::vector<TBotaoMensagem> Botoes;  // in the order shown
  size_t Foco = 0;                     // the button Enter presses
  std::optional<int> ResultadoEsc;     // none: Esc does nothing
  int ResultadoFechar = ResultadoModal::Cancela;  // the window's close box
};

// What the user does to a box.
struct TRespostaMensagem {
  enum TAcao { Enter, Esc, Fechar, Botao } Acao = Enter;
  std::string Caption;  // for Botao: the caption pressed, without "&"

  static TRespostaMensagem Pressiona(std::string Caption) { return {Botao, std::move(Caption)}; }
};

// Applies one action to a box: the result, or none when the box stays open.
std::optional<int> AplicaResposta(const TPedidoMensagem& Pedido, const TRespostaMensagem& Resposta);
std::string CaptionSemAtalho(const std::string& Caption);

// A question answered with one line of text.
struct TPedidoTexto {
  std::string Titulo;
  std::string Rotulo;        // the prompt over the text
  std::string TextoInicial;  // the text as the question opens
};

class TServicoInteracao {
public:
  virtual ~TServicoInteracao() = default;
  // Shows the box until it closes and answers its result.
  virtual int Mostra(const TPedidoMensagem& Pedido) = 0;
  // The text confirmed, or none when the question is cancelled. Without a
  // window the prompt goes to the log and the starting text is confirmed.
  virtual std::optional<std::string> PerguntaTexto(const TPedidoTexto& Pedido);
};

TServicoInteracao& ServicoInteracao();
// Puts a service in use (null: the log service) and answers the one it
// replaces. The caller keeps it alive while it is in use.
TServicoInteracao* InstalaServicoInteracao(TServicoInteracao* Servico);

// Asks for a text through the service in use: the text confirmed, or none when cancelled.
std::optional<std::string> PerguntaTexto(const std::string& Titulo, const std::string& Rotulo,
                                         const std::string& TextoInicial);

// The platform's plain message box: the application's title, the text, one Ok.
void ShowMessage(const std::string& Texto);
void DefineTituloAplicacao(std::string Titulo);
const std::string& TituloAplicacao();

// Answers boxes from a queue of actions and keeps every box shown. Installed
// for its lifetime; with the queue empty a box gets Enter.
class TRoteiroInteracao : public TServicoInteracao {
public:
  TRoteiroInteracao();
  ~TRoteiroInteracao() override;
  TRoteiroInteracao(const TRoteiroInteracao&) = delete;
  TRoteiroInteracao& operator=(const TRoteiroInteracao&) = delete;

  void Responde(TRespostaMensagem Resposta) { FRespostas.push_back(std::move(Resposta)); }
  void Responde(const std::string& Caption) { Responde(TRespostaMensagem::Pressiona(Caption)); }
  void Responde(TRespostaMensagem::TAcao Acao) { Responde(TRespostaMensagem{Acao, {}}); }

  // The text confirmed by the next text question (typed over the starting
  // one), or its cancelling; with none queued the starting text is confirmed.
  void RespondeTexto(std::string Texto) { FRespostasTexto.emplace_back(std::move(Texto)); }
  void CancelaTexto() { FRespostasTexto.emplace_back(std::nullopt); }

  int Mostra(const TPedidoMensagem& Pedido) override;
  std::optional<std::string> PerguntaTexto(const TPedidoTexto& Pedido) override;
  const std::vector<TPedidoMensagem>& Mostradas() const { return FMostradas; }
  const std::vector<TPedidoTexto>& PerguntasTexto() const { return FPerguntasTexto; }
  std::vector<std::string> Textos() const;
  size_t RespostasPendentes() const { return FRespostas.size(); }
  // The answers no message took are dropped.
  void DescartaRespostas() { FRespostas.clear(); }

private:
  std::deque<TRespostaMensagem> FRespostas;
  std::vector<TPedidoMensagem> FMostradas;
  std::deque<std::optional<std::string>> FRespostasTexto;
  std::vector<TPedidoTexto> FPerguntasTexto;
  TServicoInteracao* FAnterior = nullptr;
};
