#include "boleto/banks/Cresol.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// The agency as a number of 4 digits; an agency that is no number is refused.
std::string Agencia4(const TVEZuCedente& Cedente) {
  const auto Numero = InteiroDoTexto(Cedente.Agencia());
  if (!Numero || *Numero < 0)
    throw EVEZuException("Agência \"" + Cedente.Agencia() +
                         "\" inválida: informe somente os números da agência.");
  return Utf8::Copia(ZerosEsquerda(*Numero, 4), 0, 4);
}

std::string CampoLivreCresol(TVEZuBancoClass&, const TVEZuTitulo& Titulo) {
  const TVEZuCedente& Cedente = Titulo.VEZuBoleto.Cedente;
  const std::string Conta = Cedente.Conta();
  const size_t Tamanho = Utf8::Tamanho(Conta);
  return Agencia4(Cedente) + Titulo.Carteira() + Titulo.NossoNumero() +
         PreencheEsquerda(Tamanho > 7 ? Utf8::Copia(Conta, Tamanho - 7) : Conta, 7) + "0";
}

}  // namespace

constinit const LayoutBanco LayoutCresolSCRS{
    .Numero = 237,
    .Digito = 2,
    .Nome = "Bradesco",
    .NumeroCorrespondente = 133,
    .TamanhoAgencia = 5,
    .TamanhoCarteira = 2,
    .TamanhoConta = 7,
    .TamanhoMaximoNossoNum = 11,
    .ModuloMultiplicadorFinal = 7,
    .MontaCampoLivre = CampoLivreCresol,
    .Cria = CriaLayout<TVEZuBancoCresolSCRS>,
};

constinit const LayoutBanco LayoutCresol{
    .Numero = 133,
    .Digito = 3,
    .Nome = "Cresol",
    .TamanhoAgencia = 5,
    .TamanhoCarteira = 2,
    .TamanhoConta = 7,
    .TamanhoMaximoNossoNum = 11,
    .CodigosMoraAceitos = "012",
    .LayoutVersaoArquivo = 84,
    .LayoutVersaoLote = 42,
    .ModuloMultiplicadorFinal = 7,
    .MontaCampoLivre = CampoLivreCresol,
    .Cria = CriaLayout<TVEZuBancoCresol>,
};

std::string TVEZuBancoCresolSCRS::PegaDigitoNossoNumero() {
  return DigitoModulo11ComP(VEZuCalcDigito.Resto);
}

std::string TVEZuBancoCresolSCRS::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.Carteira() + "/" + Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoCresolSCRS::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return Agencia4(C) + "-" + C.AgenciaDigito + "/" + C.Conta() + "-" + C.ContaDigito;
}

std::string TVEZuBancoCresol::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}
