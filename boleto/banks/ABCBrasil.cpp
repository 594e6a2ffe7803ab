#include "boleto/banks/ABCBrasil.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Texto.h"

constinit const LayoutBanco LayoutABCBrasil{
    .Numero = 246,
    .Digito = 2,
    .Nome = "ABC Brasil",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 3,
    .TamanhoConta = 8,
    .TamanhoMaximoNossoNum = 10,
    .Cria = CriaLayout<TVEZuBancoABCBrasil>,
};

std::string TVEZuBancoABCBrasil::PegaLocalPagamento() {
  return "Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso";
}

std::string TVEZuBancoABCBrasil::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.Formula = fcModulo10;
  VEZuCalcDigito.PesoInicial = 2;
  VEZuCalcDigito.PesoFinal = 1;
  VEZuCalcDigito.Numero = Cedente().Agencia() + Titulo.Carteira() +
                          PreencheEsquerda(Titulo.NossoNumero(), TamanhoMaximoNossoNum);
  VEZuCalcDigito.Calcula();
  return std::to_string(VEZuCalcDigito.Digito);
}

std::string TVEZuBancoABCBrasil::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  return PreencheEsquerda(C.Agencia(), 4) + PreencheEsquerda(Titulo.Carteira(), 3) +
         PreencheEsquerda(C.Operacao, 7) + PreencheEsquerda(Titulo.NossoNumero(), 10) +
         CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoABCBrasil::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + C.AgenciaDigito + "/" + Titulo.Carteira() + "/" +
         PreencheEsquerda(Titulo.NossoNumero(), 10) + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoABCBrasil::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + C.AgenciaDigito + "/" + C.CodigoCedente;
}
