#include "nfse/core/VEZuNFSeXWebservice.h"

#include <utility>

#include "nfse/core/NFSeException.h"

namespace NFSe {

namespace {

[[noreturn]] void NaoImplementado() {
  throw EVEZuNFSeException("Serviço não implementado para este provedor.");
}

}  // namespace

TVEZuNFSeXWebservice::TVEZuNFSeXWebservice(TVEZuNFSeX& Componente, std::string ContentType,
                                           std::string MetodoHttp, std::string URL,
                                           TOperacaoNFSe Operacao)
    : MetodoHttp(std::move(MetodoHttp)),
      URL(std::move(URL)),
      ContentType(std::move(ContentType)),
      Operacao(Operacao),
      FComponente(Componente) {}

#define OPERACAO_NAO_IMPLEMENTADA(Nome)                                                 \
  std::string TVEZuNFSeXWebservice::Nome(const std::string&, const std::string&) { \
    NaoImplementado();                                                             \
  }
OPERACAO_NAO_IMPLEMENTADA(Recepcionar)
OPERACAO_NAO_IMPLEMENTADA(ConsultarLote)
OPERACAO_NAO_IMPLEMENTADA(ConsultarSituacao)
OPERACAO_NAO_IMPLEMENTADA(ConsultarNFSePorRps)
OPERACAO_NAO_IMPLEMENTADA(ConsultarNFSe)
OPERACAO_NAO_IMPLEMENTADA(ConsultarNFSePorChave)
OPERACAO_NAO_IMPLEMENTADA(ConsultarNFSePorFaixa)
OPERACAO_NAO_IMPLEMENTADA(ConsultarNFSeServicoPrestado)
OPERACAO_NAO_IMPLEMENTADA(ConsultarNFSeServicoTomado)
OPERACAO_NAO_IMPLEMENTADA(ConsultarLinkNFSe)
OPERACAO_NAO_IMPLEMENTADA(Cancelar)
OPERACAO_NAO_IMPLEMENTADA(GerarNFSe)
OPERACAO_NAO_IMPLEMENTADA(RecepcionarSincrono)
OPERACAO_NAO_IMPLEMENTADA(SubstituirNFSe)
OPERACAO_NAO_IMPLEMENTADA(GerarToken)
OPERACAO_NAO_IMPLEMENTADA(AbrirSessao)
OPERACAO_NAO_IMPLEMENTADA(FecharSessao)
OPERACAO_NAO_IMPLEMENTADA(TesteEnvio)
OPERACAO_NAO_IMPLEMENTADA(EnviarEvento)
OPERACAO_NAO_IMPLEMENTADA(ConsultarEvento)
OPERACAO_NAO_IMPLEMENTADA(ConsultarDFe)
OPERACAO_NAO_IMPLEMENTADA(ConsultarParam)
OPERACAO_NAO_IMPLEMENTADA(ConsultarSeqRps)
#undef OPERACAO_NAO_IMPLEMENTADA

}  // namespace NFSe
