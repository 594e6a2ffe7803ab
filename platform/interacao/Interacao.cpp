#include "platform/interacao/Interacao.h"

#include "platform/base/Log.h"
#include "platform/base/Texto.h"

namespace {

// With no window: the text goes to the log and Enter closes the box.
class TInteracaoSemJanela : public TServicoInteracao {
public:
  int Mostra(const TPedidoMensagem& Pedido) override {
    RegistraLog(Pedido.Titulo + ": " + Pedido.Texto);
    return AplicaResposta(Pedido, {}).value_or(Pedido.ResultadoFechar);
  }
};

TInteracaoSemJanela SemJanela;
TServicoInteracao* Atual = nullptr;
std::string Titulo = "KovraEmpresarial";

}  // namespace

std::string CaptionSemAtalho(const std::string& Caption) {
  std::string R;
  for (size_t I = 0; I < Caption.size(); ++I) {
    if (Caption[I] == '&' && I + 1 < Caption.size()) ++I;  // "&&" is a literal "&"
    R += Caption[I];
  }
  return R;
}

std::optional<int> AplicaResposta(const TPedidoMensagem& Pedido, const TRespostaMensagem& Resposta) {
  const auto Pressiona = [](const TBotaoMensagem& B) -> std::optional<int> {
    if (B.Resultado == ResultadoModal::Nenhum) return std::nullopt;
    return B.Resultado;
  };
  switch (Resposta.Acao) {
    case TRespostaMensagem::Enter:
      if (Pedido.Foco < Pedido.Botoes.size()) return Pressiona(Pedido.Botoes[Pedido.Foco]);
      return Pedido.Botoes.empty() ? std::optional<int>(Pedido.ResultadoFechar) : std::nullopt;
    case TRespostaMensagem::Esc:
      return Pedido.ResultadoEsc;
    case TRespostaMensagem::Fechar:
      return Pedido.ResultadoFechar;
    case TRespostaMensagem::Botao:
      for (const auto& B : Pedido.Botoes)
        if (Utf8::IguaisSemCaixa(CaptionSemAtalho(B.Caption), CaptionSemAtalho(Resposta.Caption)))
          return Pressiona(B);
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> TServicoInteracao::PerguntaTexto(const TPedidoTexto& Pedido) {
  RegistraLog(Pedido.Titulo + ": " + Pedido.Rotulo + ": " + Pedido.TextoInicial);
  return Pedido.TextoInicial;
}

TServicoInteracao& ServicoInteracao() { return Atual ? *Atual : SemJanela; }

TServicoInteracao* InstalaServicoInteracao(TServicoInteracao* Servico) {
  TServicoInteracao* Anterior = Atual;
  Atual = Servico;
  return Anterior;
}

std::optional<std::string> PerguntaTexto(const std::string& Titulo, const std::string& Rotulo,
                                         const std::string& TextoInicial) {
  return ServicoInteracao().PerguntaTexto({Titulo, Rotulo, TextoInicial});
}

void DefineTituloAplicacao(std::string NovoTitulo) { Titulo = std::move(NovoTitulo); }
const std::string& TituloAplicacao() { return Titulo; }

void ShowMessage(const std::string& Texto) {
  TPedidoMensagem Pedido;
  Pedido.Titulo = Titulo;
  Pedido.Texto = Texto;
  Pedido.Botoes = {{"OK", ResultadoModal::Ok}};
  Pedido.ResultadoEsc = ResultadoModal::Cancela;
  ServicoInteracao().Mostra(Pedido);
}

TRoteiroInteracao::TRoteiroInteracao() : FAnterior(InstalaServicoInteracao(this)) {}

TRoteiroInteracao::~TRoteiroInteracao() { InstalaServicoInteracao(FAnterior); }

int TRoteiroInteracao::Mostra(const TPedidoMensagem& Pedido) {
  FMostradas.push_back(Pedido);
  while (!FRespostas.empty()) {
    const TRespostaMensagem Resposta = FRespostas.front();
    FRespostas.pop_front();
    if (const auto Resultado = AplicaResposta(Pedido, Resposta)) return *Resultado;
  }
  return AplicaResposta(Pedido, {}).value_or(Pedido.ResultadoFechar);
}

std::optional<std::string> TRoteiroInteracao::PerguntaTexto(const TPedidoTexto& Pedido) {
  FPerguntasTexto.push_back(Pedido);
  if (FRespostasTexto.empty()) return Pedido.TextoInicial;
  std::optional<std::string> Resposta = std::move(FRespostasTexto.front());
  FRespostasTexto.pop_front();
  return Resposta;
}

std::vector<std::string> TRoteiroInteracao::Textos() const {
  std::vector<std::string> R;
  for (const auto& Pedido : FMostradas) R.push_back(Pedido.Texto);
  return R;
}
