// Every bank layout, CNAB 400 and CNAB 240: the SHA-256 of all it answers of
// its return and remittance codes (each code's kind, each kind's code and
// text, each kind's motive texts), as the table
// tests/fixtures/boleto/resumos_ocorrencias.txt holds them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "boleto/BancoClass.h"
#include "boleto/Boleto.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Resumo.h"
#include "tests/boleto/Cnab.h"

namespace {

// The codes asked, past the two digits some motives take.
constexpr int UltimoCodigoPerguntado = 120;

// The answer, or the message of its refusal.
template <class TPergunta>
std::string RespostaOuRecusa(TPergunta Pergunta) {
  try {
    return Pergunta();
  } catch (const std::exception& Erro) {
    return std::string("!") + Erro.what();
  }
}

std::string RespostasDoLeiaute(TVEZuBancoClass& Banco) {
  std::ostringstream Texto;
  for (int Codigo = -1; Codigo <= UltimoCodigoPerguntado; ++Codigo)
    Texto << 'c' << Codigo << ' '
          << RespostaOuRecusa([&] { return std::to_string(Banco.ConverteCodigoParaOcorrencia(Codigo)); }) << ' '
          << RespostaOuRecusa([&] { return std::to_string(Banco.ConverteCodigoParaOcorrenciaRemessa(Codigo)); })
          << '\n';
  // toTipoOcorrenciaNenhum stands for no kind: not asked.
  for (int Valor = 0; Valor <= toRetornoAlteracaoQuantidadeParcela; ++Valor) {
    if (Valor == toTipoOcorrenciaNenhum) continue;
    const auto Tipo = static_cast<TVEZuTipoOcorrencia>(Valor);
    Texto << 't' << Valor << ' ' << RespostaOuRecusa([&] { return Banco.ConverteOcorrenciaParaCodigo(Tipo); }) << '|'
          << RespostaOuRecusa([&] { return Banco.DescreveTipoOcorrencia(Tipo); }) << '\n';
    for (int Codigo = -1; Codigo <= UltimoCodigoPerguntado; ++Codigo) {
      const std::string Motivo = RespostaOuRecusa([&] { return Banco.DescreveMotivoRejeicao(Tipo, Codigo); });
      if (!Motivo.empty()) Texto << 'm' << Codigo << ' ' << Motivo << '\n';
    }
  }
  return Texto.str();
}

// The table's lines, "<kind> <400|240> <sha256>", by kind and layout.
std::map<std::string, std::string> OcorrenciasGuardadas() {
  std::ifstream Tabela(ArquivoDeTeste("resumos_ocorrencias.txt"));
  std::map<std::string, std::string> Resumos;
  for (std::string Linha; std::getline(Tabela, Linha);)
    if (!Linha.empty() && Linha[0] != '#') Resumos[Linha.substr(0, Linha.rfind(' '))] = Linha;
  return Resumos;
}

TEST(ResumosDasOcorrencias, IguaisAosGuardados) {
  const std::map<std::string, std::string> Guardados = OcorrenciasGuardadas();
  for (int Tipo = cobNenhum; Tipo < QuantidadeTiposCobranca; ++Tipo)
    for (const TVEZuLayoutRemessa Layout : {c400, c240}) {
      TVEZuBoleto Boleto;
      PreparaCedente(Boleto, static_cast<TVEZuTipoCobranca>(Tipo), Layout);
      const std::string Chave = std::to_string(Tipo) + (Layout == c240 ? " 240" : " 400");
      const std::string Resumo =
          CodificaBase64(CalculaResumo(RespostasDoLeiaute(Boleto.Banco.BancoClass()), dgstSHA256));
      const auto Guardado = Guardados.find(Chave);
      EXPECT_EQ(Chave + " " + Resumo, Guardado == Guardados.end() ? "" : Guardado->second);
    }
}

}  // namespace
