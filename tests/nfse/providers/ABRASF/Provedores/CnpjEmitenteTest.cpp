#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteCnpjEmitente {

class CnpjEmitente : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    ValoresPapeis["EsquemaGinfes"] = "http://esquemaginfes.teste";
  }
};

const char* const CnpjComLetras = "12ABC34501DE35";
// What the letters' removal left of it.
const char* const SoOsDigitos = "123450135";

// The request as the provider wrote it, the markup of an escaped message undone.
std::string DesfazEscape(std::string Texto) {
  for (const auto& [De, Para] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}})
    for (size_t P = Texto.find(De); P != std::string::npos; P = Texto.find(De, P + 1))
      Texto.replace(P, De.size(), Para);
  return Texto;
}

// The batch, the batch query, the notes' query and the cancellation of each
// provider (those it sends), for an issuer whose CNPJ has letters (typed with its literals): every request the
// fake service receives carries that CNPJ whole, never its digits alone
// (once taken for a CPF).
TEST_F(CnpjEmitente, EnvelopesLevamOCnpjComLetras) {
  using M = TModoEnvioNFSe;
  const struct {
    const char* Provedor;
    const char* Versao;
    std::optional<M> Lote = M::envLoteAssincrono;  // none: the provider sends no notes
    int Notas = 2;
    bool ConsultaLote = true;
    bool ConsultaNotas = true;  // by numbers and period
    bool Cancela = true;
    // Ginfes signs a prefixed "Pedido" its cancellation does not write.
    bool CancelamentoAssinado = true;
  } Casos[] = {
      {.Provedor = "Ginfes", .Versao = "1.00", .CancelamentoAssinado = false},
      {.Provedor = "BHISS", .Versao = "1.00"},
      {.Provedor = "Publica", .Versao = "1.00"},
      {.Provedor = "RLZ", .Versao = "1.00", .Lote = std::nullopt, .ConsultaLote = false,
       .Cancela = false},
      {.Provedor = "ISSNet", .Versao = "1.00"},
      {.Provedor = "NFSeBrasil", .Versao = "1.00"},
      {.Provedor = "ISSFortaleza", .Versao = "1.00"},
      {.Provedor = "DBSeller", .Versao = "1.00"},
      {.Provedor = "WebISS", .Versao = "2.02", .ConsultaNotas = false},
      {.Provedor = "EloTech", .Versao = "2.03", .ConsultaNotas = false},
      {.Provedor = "SiapSistemas", .Versao = "2.03", .ConsultaNotas = false},
      {.Provedor = "Centi", .Versao = "2.02", .Lote = M::envGerarNFSe, .Notas = 1,
       .ConsultaLote = false, .ConsultaNotas = false},
      {.Provedor = "Agili", .Versao = "1.00", .ConsultaNotas = false},
      {.Provedor = "EL", .Versao = "1.00", .ConsultaNotas = false},
      {.Provedor = "Equiplano", .Versao = "1.00", .ConsultaNotas = false},
      {.Provedor = "ISSDSF", .Versao = "1.00", .ConsultaNotas = false},
      {.Provedor = "GeisWeb", .Versao = "1.00", .Lote = std::nullopt, .ConsultaNotas = false},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Provedor) + " " + Caso.Versao);
    Municipio(Caso.Provedor, Caso.Versao);
    TEmitenteConfNFSe& Emitente = C->Configuracoes().Geral().Emitente;
    Emitente.CNPJ = "12.ABC.345/01DE-35";
    Emitente.WSUser = "usuario";
    Emitente.WSSenha = "s3nh@";
    // The schemas are the installation's files.
    Provedor().PegaConfigSchemas().Validar = false;
    if (!Caso.CancelamentoAssinado) Provedor().PegaConfigAssinar().CancelarNFSe = false;
    Responde([](TOperacaoNFSe) { return std::string("<r/>"); });
    TWebServices& W = C->WebService();
    // The requests of one operation: none with the digits alone, the CNPJ
    // whole in those that name the issuer (a session's close does not).
    const auto Confere = [&](const char* Operacao, const TNFSeWebserviceResponse& Resposta,
                             size_t Antes) {
      SCOPED_TRACE(Operacao);
      const std::vector<TRequisicaoRecebida> Todas = Recebidas();
      ASSERT_GT(Todas.size(), Antes) << (Resposta.Erros.Count()
                                             ? Resposta.Erros.PegaItem(0).Codigo + " " +
                                                   Resposta.Erros.PegaItem(0).Descricao
                                             : std::string());
      bool Inteiro = false;
      for (size_t I = Antes; I < Todas.size(); ++I) {
        const std::string Corpo = DesfazEscape(Todas[I].Corpo);
        Inteiro = Inteiro || Corpo.find(CnpjComLetras) != std::string::npos;
        EXPECT_EQ(Corpo.find(SoOsDigitos), std::string::npos) << Corpo;
      }
      EXPECT_TRUE(Inteiro);
    };
    C->NotasFiscais().Clear();
    for (int Rps = 1; Rps <= Caso.Notas; ++Rps) {
      TNFSe& Nota = NovaNota().NFSe;
      Nota.IdentificacaoRps.Numero = std::to_string(Rps);
      Nota.Prestador.IdentificacaoPrestador.CpfCnpj = CnpjComLetras;
    }
    size_t Antes = Recebidas().size();
    if (Caso.Lote) {
      C->Emite("1", *Caso.Lote, false);
      Confere("lote", W.Emite, Antes);
    }
    if (Caso.ConsultaLote) {
      W.ConsultaLoteRps.Protocolo = "55";
      W.ConsultaLoteRps.NumeroLote = "1";
      Antes = Recebidas().size();
      C->ProvedorSelecionado().ConsultaLoteRps();
      Confere("consulta", W.ConsultaLoteRps, Antes);
    }
    if (Caso.ConsultaNotas) {
      TInfConsultaNFSe& Consulta = W.ConsultaNFSe.InfConsultaNFSe();
      Consulta.NumeroIniNFSe = "1";
      Consulta.NumeroFinNFSe = "9";
      Consulta.Pagina = 1;
      Consulta.DataInicial = EncodeDate(2024, 3, 1);
      Consulta.DataFinal = EncodeDate(2024, 3, 31);
      Antes = Recebidas().size();
      C->ProvedorSelecionado().ConsultaNFSe();
      Confere("notas", W.ConsultaNFSe, Antes);
    }
    if (!Caso.Cancela) continue;
    TInfCancelamento& Cancelamento = W.CancelaNFSe.InfCancelamento();
    Cancelamento.NumeroNFSe = "77";
    Cancelamento.SerieNFSe = "1";
    Cancelamento.CodigoCancelamento = "1";
    Cancelamento.CodigoVerificacao = "AB12";
    Cancelamento.MotivoCancelamento = "Erro na emissão";
    Antes = Recebidas().size();
    C->ProvedorSelecionado().CancelaNFSe();
    Confere("cancelamento", W.CancelaNFSe, Antes);
  }
}

}  // namespace TesteCnpjEmitente
}  // namespace
