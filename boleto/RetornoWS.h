#pragma once
// What a bank's web service answers about a title. The system has no bank
// service client: the objects stay empty until one fills them, and the
// printout takes the PIX texts of the returned title (TVEZuTitulo::PegaQrCodePix).
// Copying an object copies all its parts, as the default assignment does.
#include <cstdint>
#include <string>
#include <vector>

#include "boleto/Enumerados.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

struct TVEZuBoletoHeader {
  std::string Versao, Autenticacao, Usuario, Sistema;
};

struct TVEZuBoletoRejeicao {
  std::string Campo, Mensagem, Valor, Codigo, Versao, Ocorrencia;
};
using TVEZuBoletoListaRejeicao = std::vector<TVEZuBoletoRejeicao>;

struct TVEZuBoletoControleNegocial {
  std::string OriRetorno, CodRetorno, NSU, Retorno;
};

struct TVEZuBoletoComprovante {
  std::string Autenticacao;
  int Data = 0;  // yyyymmdd
  int Hora = 0;  // hhnnss
};

struct TVEZuBoletoIDBoleto {
  std::string IDIntegracao, CodBarras, LinhaDig, NossoNum, URL, SeuNumero;
};

struct TVEZuBoletoSacadoRet {
  TVEZuPessoa Pessoa = pFisica;
  std::string NomeSacado, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email,
      Fone;
};

struct TVEZuBoletoSacadoAvalistaRet {
  TVEZuPessoa Pessoa = pFisica;
  std::string NomeAvalista, CNPJCPF;
};

// The title as the bank holds it.
struct TVEZuBoletoTituloRet {
  std::string NossoNumero, NumeroDocumento, SeuNumero, Carteira, EspecieDoc, CodBarras, LinhaDig,
      EstadoTitulo;
  std::string UrlPix;   // the PIX location
  std::string EmvPix;   // the PIX BR Code text
  std::string TxIdPix;  // the PIX transaction id
  TDateTime Vencimento = 0, DataDocumento = 0, DataProcessamento = 0, DataBaixa = 0,
            DataCredito = 0;
  Currency ValorDocumento, ValorAbatimento, ValorDesconto, ValorMoraJuros, ValorMulta, ValorPago,
      ValorRecebido;
  std::vector<std::string> Mensagem, Informativo, Instrucoes;
  TVEZuBoletoSacadoRet Sacado;
  TVEZuBoletoSacadoAvalistaRet SacadoAvalista;
};

struct TVEZuBoletoDadosRet {
  TVEZuBoletoControleNegocial ControleNegocial;
  TVEZuBoletoComprovante Comprovante;
  TVEZuBoletoIDBoleto IDBoleto;
  TVEZuBoletoTituloRet TituloRet;
  std::string Excecao;
};

struct TVEZuBoletoRetornoWS {
  TVEZuBoletoHeader Header;
  TVEZuBoletoDadosRet DadosRet;
  TVEZuBoletoListaRejeicao ListaRejeicao;
  std::string CodRetorno, OriRetorno, MsgRetorno, JSON;
  bool IndicadorContinuidade = false;
  int ProximoIndice = 0;
  int HTTPResultCode = 0;

  // Takes every field of Origem but keeps its own rejections, adding a copy
  // of each of Origem's after them.
  void Copia(const TVEZuBoletoRetornoWS& Origem);
};
using TListaVEZuBoletoRetornoWS = std::vector<TVEZuBoletoRetornoWS>;
