#pragma once
// Settings of the bank web services, kept and saved with the boleto
// component. The system has no bank service client: nothing sends.
#include <cstdint>
#include <string>

#include "fiscal/core/Conversao.h"

enum TSSLHttpLib : uint8_t { httpNone, httpOpenSSL };

// Transport settings of an HTTPS client: its library and the client
// certificate file with its password.
class TConfiguracaoHttp {
public:
  TSSLHttpLib SSLHttpLib = httpNone;
  std::string ArquivoPFX;
  std::string Senha;  // a secret: saved encrypted, never logged nor shown
};

struct TVEZuArquivos {
  bool LogRegistro = false;
  std::string PathGravarRegistro;
};

// The fiscal document components have their own TConfiguracoes: these live
// in the namespace of the boleto's web-service unit.
namespace VEZuBoletoWS {

enum TOperacao : uint8_t {
  tpInclui, tpAltera, tpBaixa, tpConsulta, tpConsultaDetalhe, tpPIXCriar, tpPIXCancelar,
  tpPIXConsultar, tpCancelar, tpTicket
};

}  // namespace VEZuBoletoWS

class TVEZuWebService : public TConfiguracaoHttp {
public:
  TVEZuWebService() { SSLHttpLib = httpOpenSSL; }

  TdfTipoAmbiente Ambiente = taHomologacao;
  VEZuBoletoWS::TOperacao Operacao = VEZuBoletoWS::tpInclui;
  std::string VersaoDF = "1.2";
  std::string ArquivoCRT, ArquivoKEY;

  // The certificate and the private key themselves (8-bit texts), in place
  // of their files: setting one clears its file name.
  const std::string& Certificado() const { return FCertificado; }
  void AtribuiCertificado(const std::string& Valor);
  const std::string& ChavePrivada() const { return FChavePrivada; }  // a secret
  void AtribuiChavePrivada(const std::string& Valor);

  // Raises EVEZuException: no bank service is implemented.
  [[noreturn]] void Enviar() const;

private:
  std::string FCertificado;
  std::string FChavePrivada;
};

namespace VEZuBoletoWS {

// The component's sub-object "Configuracoes".
struct TConfiguracoes {
  TVEZuArquivos Arquivos;
  TVEZuWebService WebService;
};

}  // namespace VEZuBoletoWS
