#include "boleto/banks/Pine.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Bradesco.h"
#include "platform/base/Texto.h"

constinit const LayoutBanco LayoutPine{
    .Numero = 643,
    .Digito = 2,
    .Nome = "Pine",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 3,
    .TamanhoConta = 6,
    .TamanhoMaximoNossoNum = 10,
    .Cria = CriaLayout<TVEZuBancoPine>,
};

constinit const LayoutBanco LayoutPineBradesco{
    .Numero = 237,
    .Digito = 2,
    .Nome = "Bradesco",
    .NumeroCorrespondente = 643,
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 2,
    .TamanhoConta = 6,
    .TamanhoMaximoNossoNum = 11,
    .ModuloMultiplicadorFinal = 7,
    .Cria = CriaLayout<TVEZuBancoPineBradesco>,
};

TVEZuBancoPine::TVEZuBancoPine(TVEZuBanco& Banco, const LayoutBanco& Layout)
    : TVEZuBancoClass(Banco, Layout) {}

std::string TVEZuBancoPine::PegaLocalPagamento() {
  if (CorrespondenteBradesco)
    return "Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso";
  return "Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL";
}

std::string TVEZuBancoPine::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.Formula = fcModulo10;
  VEZuCalcDigito.PesoInicial = 1;
  VEZuCalcDigito.PesoFinal = 2;
  VEZuCalcDigito.PesoAtual = 2;
  VEZuCalcDigito.Numero = Cedente().Agencia() + Titulo.Carteira() + Titulo.NossoNumero();
  VEZuCalcDigito.Calcula();
  return std::to_string(VEZuCalcDigito.Digito);
}

std::string TVEZuBancoPine::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  const std::string& Operacao = Cedente().Operacao;
  const size_t Tamanho = Utf8::Tamanho(Operacao);
  return PreencheEsquerda(SoDigitos(Cedente().Agencia()), TamanhoAgencia) + Titulo.Carteira() +
         PreencheEsquerda(Tamanho > 7 ? Utf8::Copia(Operacao, Tamanho - 7) : Operacao, 7) +
         Titulo.NossoNumero() + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoPine::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoPine::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  return Cedente().Agencia() + "/" + Cedente().CodigoCedente;
}

TVEZuBancoPineBradesco::TVEZuBancoPineBradesco(TVEZuBanco& Banco, const LayoutBanco& Layout)
    : TVEZuBancoPine(Banco, Layout) {
  CorrespondenteBradesco = true;
}

std::string TVEZuBancoPineBradesco::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  return TVEZuBancoClass::CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoPineBradesco::PegaDigitoNossoNumero() {
  return DigitoModulo11ComP(VEZuCalcDigito.Resto);
}

std::string TVEZuBancoPineBradesco::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  return CampoLivreBradesco(*this, Titulo, Titulo.NossoNumero());
}

std::string TVEZuBancoPineBradesco::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.Carteira() + "/" + Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoPineBradesco::PegaAgenciaContaImpressa(const TVEZuTitulo& Titulo) {
  return TVEZuBancoClass::PegaAgenciaContaImpressa(Titulo);
}
