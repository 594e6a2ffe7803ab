#include "boleto/Configuracoes.h"

#include "platform/base/Erros.h"

void TVEZuWebService::AtribuiCertificado(const std::string& Valor) {
  FCertificado = Valor;
  ArquivoCRT.clear();
}

void TVEZuWebService::AtribuiChavePrivada(const std::string& Valor) {
  FChavePrivada = Valor;
  ArquivoKEY.clear();
}

void TVEZuWebService::Enviar() const {
  throw EVEZuException("Método Enviar não implementado no VEZuBoleto!");
}
