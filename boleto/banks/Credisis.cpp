#include "boleto/banks/Credisis.h"

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

constinit const LayoutBanco LayoutCredisis{
    .Numero = 97,
    .Digito = 3,
    .Nome = "CrediSIS",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 2,
    .TamanhoConta = 12,
    .TamanhoMaximoNossoNum = 6,
    .CodigosMoraAceitos = "123",
    .Cria = CriaLayout<TVEZuBancoCredisis>,
};

int64_t TVEZuBancoCredisis::ValorNossoNumero(const TVEZuTitulo& Titulo) {
  // The setter keeps digits only and fills with zeros: an empty one reads 0.
  const int64_t Valor = NumeroDosDigitos(Titulo.NossoNumero());
  if (Valor == 0)
    throw EVEZuException("Nosso número não informado: informe o nosso número do título.");
  return Valor;
}

std::string TVEZuBancoCredisis::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.Numero = Titulo.NossoNumero();
  VEZuCalcDigito.Calcula();
  switch (VEZuCalcDigito.Resto) {
    case 0: return "1";
    case 1: return "0";
    default: return std::to_string(11 - VEZuCalcDigito.Resto);
  }
}

std::string TVEZuBancoCredisis::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const int64_t Valor = ValorNossoNumero(Titulo);
  return ZerosEsquerda(Numero, 3) + CalculaDigitoNossoNumero(Titulo) + PreencheEsquerda(SoDigitos(C.Agencia()), 4) +
         PreencheEsquerda(SoDigitos(C.Convenio), 6) + ZerosEsquerda(Valor, 6);
}

std::string TVEZuBancoCredisis::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  const std::string Codigo = ZerosEsquerda(Numero, 3) + "9" + CalculaFatorVencimento(Titulo.Vencimento()) +
                             ValorEmCentavos(Titulo.ValorDocumento(), 10) + "00000" + PegaNossoNumeroImpresso(Titulo);
  return Codigo.substr(0, 4) + CalculaDigitoCodigoBarras(Codigo) + Codigo.substr(4);
}

std::string TVEZuBancoCredisis::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + "-" + C.AgenciaDigito + "/" + std::to_string(NumeroOuZero(C.Conta())) + "-" +
         C.ContaDigito;
}

std::string TVEZuBancoCredisis::PegaCarteiraImpressa(const TVEZuTitulo& Titulo) {
  const std::string& Modalidade = Cedente().Modalidade;
  return Modalidade.empty() ? Titulo.Carteira() : Titulo.Carteira() + "/" + Modalidade;
}

std::string TVEZuBancoCredisis::MontaNossoNumeroConvenio(const TVEZuTitulo& Titulo) {
  const std::string Convenio = Utf8::Apara(Cedente().Convenio);
  const std::string& Nosso = Titulo.NossoNumero();
  const size_t Tamanho = Utf8::Tamanho(Convenio);
  const std::string& Carteira = Titulo.Carteira();
  if ((Carteira == "16" || Carteira == "18") && Tamanho == 6 &&
      CalculaTamanhoMaximoNossoNumero(Carteira, Nosso, Convenio) == 17)
    return PreencheEsquerda(Nosso, 17);
  if (Tamanho <= 4) return PreencheEsquerda(Convenio, 4) + PreencheEsquerda(Nosso, 7);
  if (Tamanho <= 6) {
    // Five digits are left for the number: its value, never a cut one.
    const int64_t Valor = ValorNossoNumero(Titulo);
    if (Valor > 99999)
      throw EVEZuException("Nosso número " + Nosso +
                           " excede o limite de 5 dígitos para convênio de " +
                           std::to_string(Tamanho) + " caracteres.");
    return PreencheEsquerda(Convenio, 6) + ZerosEsquerda(Valor, 5);
  }
  if (Tamanho == 7) {
    const size_t TamanhoNosso = Utf8::Tamanho(Nosso);
    return PreencheEsquerda(Convenio, 7) +
           (TamanhoNosso > 10 ? Utf8::Copia(Nosso, TamanhoNosso - 10) : Nosso);
  }
  return Nosso;
}
