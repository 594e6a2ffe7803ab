#pragma once
// The beneficiary of the boleto component: the company that receives.
#include <cstdint>
#include <string>

#include "boleto/Enumerados.h"

class TComponenteBoleto;

// Credentials and options of a bank's web service, stored as given.
struct TVEZuCedenteWS {
  std::string ClientID;
  std::string ClientSecret;  // a secret: saved encrypted, never logged nor shown
  std::string KeyUser;       // a secret, as ClientSecret
  std::string Scope;
  bool IndicadorPix = false, IndicadorEmail = false, IndicadorSMS = false;
};

struct TVEZuBoletoChavePIX {
  TVEZuPIXTipoChave TipoChavePIX = tchNenhuma;
  std::string Chave;
};

class TVEZuCedente {
public:
  explicit TVEZuCedente(TComponenteBoleto& Boleto) : VEZuBoleto(Boleto) {}
  TVEZuCedente(const TVEZuCedente&) = delete;
  TVEZuCedente& operator=(const TVEZuCedente&) = delete;

  TComponenteBoleto& VEZuBoleto;

  std::string Nome, FantasiaCedente, CodigoCedente, CodigoTransmissao;
  std::string AgenciaDigito, ContaDigito, Modalidade, Convenio;
  TVEZuTipoCarteira TipoCarteira = tctSimples;
  TVEZuResponEmissao ResponEmissao = tbCliEmite;
  TVEZuCaracTitulo CaracTitulo = tcSimples;
  TVEZuPessoaCedente TipoInscricao = pJuridica;
  std::string Logradouro, NumeroRes, Complemento, Bairro, Cidade, UF, CEP, Telefone;
  std::string DigitoVerificadorAgenciaConta;
  TVEZuCedenteWS CedenteWS;
  TVEZuIdentDistribuicao IdentDistribuicao = tbClienteDistribui;
  std::string Operacao;
  TVEZuBoletoChavePIX PIX;
  uint8_t TipoDocumento = 1;  // 2: escritural

  const std::string& Agencia() const { return FAgencia; }
  const std::string& Conta() const { return FConta; }
  // A whole number other than 0 is written with zeros to the layout's length.
  void AtribuiAgencia(const std::string& Valor);
  void AtribuiConta(const std::string& Valor);
  // Counts the changes of Agencia, Conta and CNPJCPF, so that what a layout
  // makes of them can be kept while the count stays.
  uint64_t VersaoIdentificacao() const { return FVersaoIdentificacao; }

  const std::string& CNPJCPF() const { return FCNPJCPF; }
  // Validated as a CPF or CNPJ and stored formatted; an invalid number raises
  // the validator's message and keeps the old value.
  void AtribuiCNPJCPF(const std::string& Valor);

private:
  std::string FAgencia, FConta, FCNPJCPF;
  uint64_t FVersaoIdentificacao = 0;
};
