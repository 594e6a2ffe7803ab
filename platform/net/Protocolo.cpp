/*
 * Encodes messages into length-prefixed frames, decodes frame bodies back into messages, and
 * writes and reads the runs of values that carry parameters and apply errors. Both encoders go
 * through QuadroEmPartes; a decoded message is then read with TLeitorMensagem, whose position only
 * moves forward. Values carry no names, so AdicionaParams and AdicionaErros must keep the field
 * order that Params and Erros read.
 */
#include "platform/net/Protocolo.h"

#include "platform/base/Log.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/ErrosDados.h"

namespace {

// The kinds have gaps in their numbers (4 to 10, 15 to 100), so a range test would accept 5 or 50.
// A kind added to TTipoMensagem must be listed here too, or DecodificaMensagem refuses it.
bool TipoConhecido(uint8_t Tipo) {
  switch (static_cast<TTipoMensagem>(Tipo)) {
    case TTipoMensagem::Ola:
    case TTipoMensagem::Login:
    case TTipoMensagem::AbreModulo:
    case TTipoMensagem::FechaModulo:
    case TTipoMensagem::GetProviderNames:
    case TTipoMensagem::GetParams:
    case TTipoMensagem::GetRecords:
    case TTipoMensagem::ApplyUpdates:
    case TTipoMensagem::DataRequest:
    case TTipoMensagem::Execute:
    case TTipoMensagem::Resposta:
    case TTipoMensagem::Erro: return true;
  }
  return false;
}

// Inicio opens with the 4 length bytes, which the length does not count: a message without values
// has 5 bytes there and a body of 1.
uint64_t TamanhoCorpo(const TQuadroSaida& Q) { return Q.Inicio.size() - 4 + Q.Fim.size(); }

// Fim refers to bytes kept by Mensagem, which must therefore outlive the frame; only a byte value
// in the last position is treated so, the others are copied into Inicio.
TQuadroSaida QuadroEmPartes(const TMensagem& Mensagem) {
  TQuadroSaida Q;
  Q.Inicio.assign(4, '\0');
  Q.Inicio += static_cast<char>(Mensagem.Tipo);
  const std::vector<TValor>& Valores = Mensagem.Valores;
  const bool BytesNoFim = !Valores.empty() && Valores.back().Tipo() == TTipoValor::Bytes;
  for (size_t I = 0; I + BytesNoFim < Valores.size(); ++I) EscreveValor(Q.Inicio, Valores[I]);
  if (BytesNoFim) {
    Q.Fim = Valores.back().ComoTexto();
    EscreveInicioBytes(Q.Inicio, Q.Fim.size());
  }
  const uint64_t Tamanho = TamanhoCorpo(Q);
  if (Tamanho > UINT32_MAX) throw EProtocolo("mensagem grande demais para um quadro");
  // A body of 300 bytes gives 2C 01 00 00; the check above keeps longer lengths from losing their
  // high bits.
  for (int I = 0; I < 4; ++I) Q.Inicio[I] = static_cast<char>((Tamanho >> (8 * I)) & 0xFF);
  return Q;
}

}  // namespace

std::string CodificaMensagem(const TMensagem& Mensagem) {
  TQuadroSaida Q = QuadroEmPartes(Mensagem);
  Q.Inicio.append(Q.Fim);
  return std::move(Q.Inicio);
}

TMensagem DecodificaMensagem(std::string_view Corpo) {
  if (Corpo.empty()) throw EProtocolo("quadro vazio");
  const auto Tipo = static_cast<uint8_t>(Corpo[0]);
  if (!TipoConhecido(Tipo)) throw EProtocolo("tipo de mensagem desconhecido: " + std::to_string(Tipo));
  TMensagem M;
  M.Tipo = static_cast<TTipoMensagem>(Tipo);
  Corpo.remove_prefix(1);
  try {
    while (!Corpo.empty()) {
      // Tested before each read, so exactly MaximoValoresMensagem values pass and one more is
      // refused.
      if (M.Valores.size() == MaximoValoresMensagem) throw EProtocolo("valores demais na mensagem");
      M.Valores.push_back(LeValor(Corpo));
    }
  } catch (const EDatabaseError& E) {
    throw EProtocolo(std::string("valor malformado: ") + E.what());
  }
  return M;
}

TQuadroSaida CodificaResposta(const TMensagem& Resposta, uint32_t LimiteQuadro) {
  if (Resposta.Valores.size() <= MaximoValoresMensagem) {
    TQuadroSaida Q = QuadroEmPartes(Resposta);
    if (TamanhoCorpo(Q) <= LimiteQuadro) return Q;
    RegistraLog("Resposta de " + std::to_string(TamanhoCorpo(Q)) + " bytes acima do limite do cliente");
  } else {
    RegistraLog("Resposta de " + std::to_string(Resposta.Valores.size()) + " valores acima do limite do cliente");
  }
  // The temporary message ends with this statement; the frame can outlive it because its last
  // value is an integer, which leaves Fim empty.
  return QuadroEmPartes({TTipoMensagem::Erro, {TValor::Texto(MensagemRespostaGrande), TValor::Inteiro32(0)}});
}

// One count, then three values for each parameter: two parameters make 7 values.
void AdicionaParams(std::vector<TValor>& Valores, const TParams& Params) {
  Valores.push_back(TValor::Inteiro32(Params.Count()));
  for (int I = 0; I < Params.Count(); ++I) {
    Valores.push_back(TValor::Texto(Params[I].Name));
    Valores.push_back(TValor::Inteiro32(static_cast<int>(Params[I].DataType)));
    Valores.push_back(Params[I].Value);
  }
}

void AdicionaErros(std::vector<TValor>& Valores, const std::vector<TErroAplicacao>& Erros) {
  Valores.push_back(TValor::Inteiro32(static_cast<int>(Erros.size())));
  for (const TErroAplicacao& E : Erros) {
    Valores.push_back(TValor::Inteiro32(E.Linha));
    Valores.push_back(TValor::Inteiro32(E.ErrorCode));
    Valores.push_back(TValor::Texto(E.Mensagem));
    Valores.push_back(TValor::Inteiro32(static_cast<int>(E.UpdateKind)));
  }
}

const TValor& TLeitorMensagem::Valor() {
  if (FPosicao >= FValores.size()) throw EProtocolo("mensagem incompleta");
  return FValores[FPosicao++];
}

std::string TLeitorMensagem::Texto() {
  const TValor& V = Valor();
  if (V.Tipo() != TTipoValor::Texto) throw EProtocolo("texto esperado");
  return V.ComoTexto();
}

std::string TLeitorMensagem::Bytes() {
  const TValor& V = Valor();
  if (V.Tipo() != TTipoValor::Bytes && V.Tipo() != TTipoValor::Texto) throw EProtocolo("bytes esperados");
  return V.ComoTexto();
}

int TLeitorMensagem::Inteiro() {
  const TValor& V = Valor();
  if (V.Tipo() != TTipoValor::Inteiro32) throw EProtocolo("inteiro esperado");
  return static_cast<int>(V.ComoInteiro());
}

bool TLeitorMensagem::Booleano() {
  const TValor& V = Valor();
  if (V.Tipo() != TTipoValor::Booleano) throw EProtocolo("booleano esperado");
  return V.ComoBooleano();
}

TParams TLeitorMensagem::Params() {
  const int Quantidade = Inteiro();
  // Each parameter takes three values, so a count of 3 with 8 values left is refused (9 > 8)
  // before any is read. FPosicao never passes the size, so the subtraction cannot wrap.
  if (Quantidade < 0 || static_cast<size_t>(Quantidade) * 3 > FValores.size() - FPosicao)
    throw EProtocolo("quantidade de parâmetros inválida");
  TParams R;
  for (int I = 0; I < Quantidade; ++I) {
    std::string Nome = Texto();
    const int Tipo = Inteiro();
    if (Tipo < 0 || Tipo > static_cast<int>(TFieldType::ftDataSet)) throw EProtocolo("tipo de parâmetro inválido");
    TParam& P = R.CreateParam(static_cast<TFieldType>(Tipo), std::move(Nome));
    P.Value = Valor();
  }
  return R;
}

std::vector<TErroAplicacao> TLeitorMensagem::Erros() {
  const int Quantidade = Inteiro();
  // Checked before the vector is sized, so a small message cannot ask for a huge allocation; each
  // error takes four values.
  if (Quantidade < 0 || static_cast<size_t>(Quantidade) * 4 > FValores.size() - FPosicao)
    throw EProtocolo("quantidade de erros inválida");
  std::vector<TErroAplicacao> R(static_cast<size_t>(Quantidade));
  for (TErroAplicacao& E : R) {
    E.Linha = Inteiro();
    E.ErrorCode = Inteiro();
    E.Mensagem = Texto();
    const int Tipo = Inteiro();
    if (Tipo < 0 || Tipo > static_cast<int>(TUpdateKind::ukDelete)) throw EProtocolo("tipo de alteração inválido");
    E.UpdateKind = static_cast<TUpdateKind>(Tipo);
  }
  return R;
}

void TLeitorMensagem::Fim() const {
  if (FPosicao != FValores.size()) throw EProtocolo("valores a mais na mensagem");
}
