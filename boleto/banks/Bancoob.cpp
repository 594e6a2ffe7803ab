#include "boleto/banks/Bancoob.h"

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

constinit const LayoutBanco LayoutBancoob{
    .Numero = 756,
    .Digito = 0,
    .Nome = "SICOOB",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 1,
    .TamanhoConta = 12,
    .TamanhoMaximoNossoNum = 7,
    .CodigosMoraAceitos = "012",
    .LayoutVersaoArquivo = 81,
    .LayoutVersaoLote = 40,
    .Cria = CriaLayout<TVEZuBancoob>,
};

std::string TVEZuBancoob::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const std::string Texto = PreencheEsquerda(C.Agencia(), 4) +
                            PreencheEsquerda(C.CodigoCedente, 10) +
                            PreencheEsquerda(Utf8::Apara(Titulo.NossoNumero()), 7);
  static constexpr char Pesos[] = "319731973197319731973";
  int Soma = 0;
  for (size_t I = 0; I < Texto.size(); ++I) {
    if (Texto[I] < '0' || Texto[I] > '9')
      throw EVEZuException("Agência, código do cedente e nosso número devem ter só dígitos: '" +
                           Texto + "'");
    Soma += (Texto[I] - '0') * (Pesos[I] - '0');
  }
  const int Digito = 11 - Soma % 11;
  return std::to_string(Digito > 9 ? 0 : Digito);
}

std::string TVEZuBancoob::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const std::string Fator = CalculaFatorVencimento(Titulo.Vencimento());
  const std::string NossoNumeroComDigito = Titulo.NossoNumero() + CalculaDigitoNossoNumero(Titulo);
  if (Titulo.Carteira() != "1" && Titulo.Carteira() != "3")
    throw EVEZuException("Carteira Inválida.\r\nUtilize \"1\" ou \"3\".");
  const int Parcela = Titulo.Parcela < 1 ? 1 : Titulo.Parcela;
  const std::string Codigo =
      ZerosEsquerda(Numero, 3) + "9" + Fator + ValorEmCentavos(Titulo.ValorDocumento(), 10) +
      PreencheEsquerda(Titulo.Carteira(), 1) + PreencheEsquerda(SoDigitos(C.Agencia()), 4) +
      PreencheEsquerda(Utf8::Apara(C.Modalidade), 2) +
      PreencheEsquerda(Utf8::Apara(C.CodigoCedente), 7) +
      PreencheEsquerda(Trecho(NossoNumeroComDigito, 1, 8), 8) + ZerosEsquerda(Parcela, 3);
  return Codigo.substr(0, 4) + CalculaDigitoCodigoBarras(Codigo) + Codigo.substr(4);
}

std::string TVEZuBancoob::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Titulo.NossoNumero() + "-" + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoob::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  const std::string& Codigo = C.CodigoCedente;
  if (Codigo.empty()) return C.Agencia() + "/-";
  return C.Agencia() + "/" + Codigo.substr(0, Codigo.size() - 1) + "-" + Codigo.back();
}
