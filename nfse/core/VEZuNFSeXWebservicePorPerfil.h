#pragma once
// The web service of a provider that describes its operations as rows of
// its profile: the transport comes from the row, and every operation wraps
// the message, sends it with the row's action and cuts the answer by the
// row's path.
#include <memory>
#include <string>

#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeXWebservice.h"

namespace NFSe {

// The request of a row: the message wrapped as the row says.
std::string EmbrulhaMensagemWS(const TPerfilServicoWeb& Linha, const std::string& Cabecalho,
                               const std::string& Mensagem);
// The answer adjusted as the row says.
std::string AjustaRetornoWS(const TPerfilServicoWeb& Linha, const std::string& Retorno);

template <class TTransporte>
class TVEZuNFSeXWebservicePorPerfil : public TTransporte {
public:
  TVEZuNFSeXWebservicePorPerfil(TVEZuNFSeX& Componente, const TPerfilServicoWeb& Linha,
                                std::string URL, std::string Acao)
      : TTransporte(Componente, Linha.ContentType, Linha.MetodoHttp, std::move(URL),
                    Linha.Operacao),
        FLinha(Linha),
        FAcao(std::move(Acao)) {}

#define OPERACAO_DA_LINHA(Nome)                                                       \
  std::string Nome(const std::string& Cabecalho, const std::string& Mensagem) override { \
    return PelaLinha(Cabecalho, Mensagem);                                            \
  }
  OPERACAO_DA_LINHA(Recepcionar)
  OPERACAO_DA_LINHA(ConsultarLote)
  OPERACAO_DA_LINHA(ConsultarSituacao)
  OPERACAO_DA_LINHA(ConsultarNFSePorRps)
  OPERACAO_DA_LINHA(ConsultarNFSe)
  OPERACAO_DA_LINHA(ConsultarNFSePorChave)
  OPERACAO_DA_LINHA(ConsultarNFSePorFaixa)
  OPERACAO_DA_LINHA(ConsultarNFSeServicoPrestado)
  OPERACAO_DA_LINHA(ConsultarNFSeServicoTomado)
  OPERACAO_DA_LINHA(ConsultarLinkNFSe)
  OPERACAO_DA_LINHA(Cancelar)
  OPERACAO_DA_LINHA(GerarNFSe)
  OPERACAO_DA_LINHA(RecepcionarSincrono)
  OPERACAO_DA_LINHA(SubstituirNFSe)
  OPERACAO_DA_LINHA(GerarToken)
  OPERACAO_DA_LINHA(AbrirSessao)
  OPERACAO_DA_LINHA(FecharSessao)
  OPERACAO_DA_LINHA(TesteEnvio)
  OPERACAO_DA_LINHA(EnviarEvento)
  OPERACAO_DA_LINHA(ConsultarEvento)
  OPERACAO_DA_LINHA(ConsultarDFe)
  OPERACAO_DA_LINHA(ConsultarParam)
  OPERACAO_DA_LINHA(ConsultarSeqRps)
#undef OPERACAO_DA_LINHA

protected:
  std::string AjustaXmlRetorno(const std::string& Retorno) override {
    return TTransporte::AjustaXmlRetorno(AjustaRetornoWS(FLinha, Retorno));
  }

private:
  std::string PelaLinha(const std::string& Cabecalho, const std::string& Mensagem) {
    this->MensagemOriginal = Mensagem;
    const bool Embrulha = FLinha.Forma != TFormaMensagemWS::fmSomente;
    return this->ExecutaEnvio(FAcao, Embrulha ? std::string() : Cabecalho,
                              EmbrulhaMensagemWS(FLinha, Cabecalho, Mensagem),
                              FLinha.TagsRetorno, FLinha.Namespaces);
  }

  const TPerfilServicoWeb& FLinha;
  std::string FAcao;
};

// The object of the row's transport. BaseAcao is the environment's SoapAction base.
std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWebPorPerfil(TVEZuNFSeX& Componente,
                                                              const TPerfilServicoWeb& Linha,
                                                              const std::string& URL,
                                                              const std::string& BaseAcao);

}  // namespace NFSe
