#include <cmath>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Banrisul.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

// Agency and beneficiary code as the bank identifies the beneficiary.
std::string AgenciaCodigo13(const TVEZuCedente& C) {
  return PreencheEsquerda(
      Utf8::Copia(Utf8::Apara(C.Agencia()), 0, 4) + SoDigitos(C.CodigoCedente), 13);
}

std::string CentavosOuBrancos(Currency Valor, int Largura) {
  return Valor > Currency(0) ? ValorEmCentavos(Valor, Largura) : Brancos(Largura);
}

std::string CodigoComandoBanrisul(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaProtestar: return "09";
    case toRemessaSustarProtesto: return "10";
    case toRemessaAlterarNumeroDiasProtesto: return "16";
    default: return "01";
  }
}

bool Depois(TDateTime Data, TDateTime Vencimento) { return Data > 0 && Data > Vencimento; }

}  // namespace

void TVEZuBanrisul::EscreveCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  ValorTotalRemessa = Currency(0);
  const TVEZuCedente& C = Cedente();
  Remessa.AcrescentaMaiusculas("01REMESSA" + Brancos(17) + AgenciaCodigo13(C) + Brancos(7) +
                               PreencheDireita(C.Nome, 30) + "041BANRISUL" + Brancos(7) +
                               Data6(Boleto().Relogio()) + Brancos(294) + "000001");
}

void TVEZuBanrisul::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                           TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TDateTime Vencimento = Titulo.Vencimento();
  const bool Protesto = Depois(Titulo.DataProtesto, Vencimento);
  const bool Baixa = !Protesto && Depois(Titulo.DataBaixa, Vencimento);

  std::string Instrucao1 = Utf8::Apara(Titulo.Instrucao1);
  if (Protesto) {
    if (Instrucao1.empty()) Instrucao1 = "09";
  } else if (Baixa) {
    if (Instrucao1.empty()) Instrucao1 = "15";
  } else {
    Instrucao1 = "23";
  }
  std::string Instrucao2 = Utf8::Apara(Titulo.Instrucao2);
  if (Titulo.PercentualMulta > 0 && Instrucao2.empty()) Instrucao2 = "18";
  const std::string CodigoMora = Utf8::Apara(Titulo.CodigoMora());

  std::string Carteira = "1";
  if (Titulo.CaracTitulo == tcVinculada) Carteira = "C";
  if (Titulo.CaracTitulo == tcVendor) Carteira = "F";
  std::string Emissao = "08";
  if (C.ResponEmissao == tbBancoEmite) Emissao = "06";
  if (C.ResponEmissao == tbBancoReemite) Emissao = "04";

  const std::string Nosso = PreencheDireita(Titulo.NossoNumero(), 8, U'0');
  const std::string Dias =
      Protesto ? PreencheEsquerda(std::to_string(DiasEntre(Vencimento, Titulo.DataProtesto)), 2)
      : Baixa  ? PreencheEsquerda(std::to_string(DiasEntre(Vencimento, Titulo.DataBaixa)), 2)
               : Brancos(2);

  Remessa.AcrescentaMaiusculas(
      "1" + Brancos(16) + AgenciaCodigo13(C) + Brancos(7) + PreencheDireita(Titulo.SeuNumero, 25) +
      Nosso + CalculaDuploDigito(Nosso) +
      PreencheDireita(Titulo.Mensagem.empty() ? "" : Titulo.Mensagem.front(), 32) + Brancos(3) +
      Carteira + CodigoComandoBanrisul(Titulo.Ocorrencia.Tipo) +
      PreencheDireita(Titulo.NumeroDocumento, 10) + Data6(Vencimento) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + "041" + Brancos(5) + Emissao +
      (Titulo.Aceite == acSim ? "A" : "N") + Data6(Titulo.DataProcessamento) +
      PreencheEsquerda(Instrucao1, 2, U' ') + PreencheEsquerda(Instrucao2, 2, U' ') +
      (CodigoMora.empty() ? "0" : Utf8::Copia(CodigoMora, 0, 1)) +
      CentavosOuBrancos(Titulo.ValorMoraJuros, 12) +
      (Titulo.DataDesconto > 0 ? Data6(Titulo.DataDesconto) : Brancos(6)) +
      CentavosOuBrancos(Titulo.ValorDesconto, 13) + CentavosOuBrancos(Titulo.ValorIOF, 13) +
      CentavosOuBrancos(Titulo.ValorAbatimento, 13) +
      (Sacado.Pessoa == pFisica     ? "01"
       : Sacado.Pessoa == pJuridica ? "02"
                                    : "99") +
      PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 14) + PreencheDireita(Sacado.NomeSacado, 35) +
      Brancos(5) +
      PreencheDireita(Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Complemento, 40) +
      Brancos(7) +
      (Titulo.PercentualMulta > 0
           ? ZerosEsquerda(static_cast<int64_t>(std::nearbyint(Titulo.PercentualMulta * 10)), 3)
           : Brancos(3)) +
      (Depois(Titulo.DataMoraJuros, Vencimento)
           ? PreencheEsquerda(std::to_string(DiasEntre(Vencimento, Titulo.DataMoraJuros)), 2)
           : "00") +
      PreencheDireita(SoDigitos(Sacado.CEP), 8, U'0') + PreencheDireita(Sacado.Cidade, 15) +
      PreencheDireita(Sacado.UF, 2) + Brancos(18) + Dias + Brancos(23) + Sequencia(Remessa));
  ValorTotalRemessa += Titulo.ValorDocumento();
}

void TVEZuBanrisul::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  Remessa.push_back("9" + Brancos(26) + ValorEmCentavos(ValorTotalRemessa, 13) + Brancos(354) +
                    Sequencia(Remessa));
}

namespace {

std::string Inscricao(TVEZuPessoa Pessoa) {
  return Pessoa == pFisica ? "1" : Pessoa == pJuridica ? "2" : "9";
}

std::string CodigoMovimento(TVEZuTipoOcorrencia Tipo) {
  switch (static_cast<int>(Tipo)) {
    case 1: return "02";
    case 3: return "04";
    case 4: return "05";
    case 7: return "06";
    case 9: return "09";
    case 11: return "18";
    case 12: return "19";
    case 16: return "31";
    case 49: return "12";
    case 50: return "14";
    default: return "01";
  }
}

std::string CampoProtesto(const TVEZuTitulo& Titulo, bool Versao103) {
  if (Versao103 && Titulo.CodigoProtestoNegativacao == cpnNaoProtestar) return "300";
  if (Titulo.DataProtesto <= 0) return "000";
  const std::string Dias = Utf8::Copia(
      PreencheEsquerda(std::to_string(DiasEntre(Titulo.Vencimento(), Titulo.DataProtesto)), 2), 0,
      2);
  return Dias == "00" ? "000" : "1" + Dias;
}

}  // namespace

std::string TVEZuBanrisul::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  SequenciaLote = 0;
  TotalLote = Currency(0);
  const TVEZuCedente& C = Cedente();
  const TDateTime Agora = Boleto().Relogio();
  const bool Versao103 = LayoutVersaoArquivo >= 103;
  const std::string Tipo = Inscricao(C.TipoInscricao);
  const std::string Digito = PreencheEsquerda(C.ContaDigito, 1, U' ');
  const std::string Arquivo =
      "041" "0000" "0" + Brancos(9) + Tipo + Digitos(C.CNPJCPF(), 14) + Digitos(C.Convenio, 13) +
      Brancos(7) + "0" + Digitos(C.Agencia(), 4) + PreencheEsquerda(C.AgenciaDigito, 1, U' ') +
      Digitos(C.Conta(), 12) + Digito + " " + PreencheDireita(C.Nome, 30) +
      PreencheDireita(Utf8::Maiusculas(Nome), 30) + Brancos(10) + "1" + Data8(Agora) +
      FormatDateTime("hhnnss", Agora) + ZerosEsquerda(NumeroRemessa, 6) +
      ZerosEsquerda(LayoutVersaoArquivo, 3) + "00000" + Brancos(69);
  const std::string Lote =
      "041" "0001" "1" "R" "01" + std::string(Versao103 ? "  " : "00") +
      ZerosEsquerda(LayoutVersaoLote, 3) + " " + Tipo + Digitos(C.CNPJCPF(), 15) +
      Digitos(C.Convenio, 13) + Brancos(7) + Digitos(C.Agencia(), 5) +
      PreencheEsquerda(C.AgenciaDigito, 1, U' ') + Digitos(C.Conta(), 12) + Digito + " " +
      PreencheDireita(C.Nome, 30) + Brancos(80) + ZerosEsquerda(NumeroRemessa, 8) + Data8(Agora) +
      (Versao103 ? Brancos(8) : std::string(8, '0')) + Brancos(33);
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBanrisul::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TDateTime Vencimento = Titulo.Vencimento();
  const bool Versao103 = LayoutVersaoArquivo >= 103;

  std::string Instrucao2 = Utf8::Apara(Titulo.Instrucao2);
  if (Instrucao2.empty())
    Instrucao2 = Titulo.DataBaixa > 0 && Titulo.DataBaixa > Vencimento ? "1" : " ";
  else if (Instrucao2 != "0" && Instrucao2 != "1" && Instrucao2 != "2")
    throw EVEZuException("Código de Baixa/Devolução informado incorretamente!");

  const std::string Movimento = CodigoMovimento(Titulo.Ocorrencia.Tipo);
  const auto Sequencia = [this] { return ZerosEsquerda(++SequenciaLote, 5); };

  std::string Caracteristica = "1";
  if (Titulo.CaracTitulo == tcVinculada) Caracteristica = "2";
  if (Titulo.CaracTitulo == tcCaucionada) Caracteristica = "3";
  if (Titulo.CaracTitulo == tcDescontada) Caracteristica = "4";
  std::string Contrato;
  if (Versao103 && Titulo.CaracTitulo == tcSimples) Contrato = "805076";
  if (Versao103 && Titulo.CaracTitulo == tcDescontada) Contrato = "603015";

  const std::string Juros = Titulo.DataMoraJuros > 0
                                ? "1" + Data8(Titulo.DataMoraJuros) +
                                      ValorEmCentavos(Titulo.ValorMoraJuros, 15)
                                : std::string(24, '0');
  const bool Desconto = Titulo.ValorDesconto > Currency(0);
  const std::string Zeros15(15, '0');

  const std::string P =
      "04100013" + Sequencia() + "P " + Movimento + Digitos(C.Agencia(), 5) +
      PreencheEsquerda(C.AgenciaDigito, 1, U' ') + Digitos(C.Conta(), 12) +
      PreencheEsquerda(C.ContaDigito, 1, U' ') + " " +
      Digitos(PegaNossoNumeroImpresso(Titulo), 10) + Brancos(10) + Caracteristica + "1" +
      (Versao103 ? "1" : "0") + (C.ResponEmissao == tbCliEmite ? "2" : "1") +
      (Versao103 ? (C.IdentDistribuicao == tbClienteDistribui ? "2" : "1") : "0") +
      PreencheDireita(Titulo.NumeroDocumento, 15) + Data8(Vencimento) +
      ValorEmCentavos(Titulo.ValorDocumento(), 15) + "00000" "0" "02" +
      (Titulo.Aceite == acSim ? "A" : "N") + Data8(Titulo.DataDocumento) + Juros +
      (Desconto ? (Titulo.DataDesconto > 0 ? "1" : "3") : "0") +
      (Desconto && Titulo.DataDesconto > 0 ? Data8(Titulo.DataDesconto) : "00000000") +
      (Desconto ? ValorEmCentavos(Titulo.ValorDesconto, 15) : Zeros15) +
      ValorEmCentavos(Titulo.ValorIOF, 15) + ValorEmCentavos(Titulo.ValorAbatimento, 15) +
      PreencheDireita(Titulo.SeuNumero.empty() ? Titulo.NumeroDocumento : Titulo.SeuNumero, 25) +
      CampoProtesto(Titulo, Versao103) + Instrucao2 +
      (Titulo.DataBaixa > 0 ? ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataBaixa), 3)
                            : Brancos(3)) +
      "09" + PreencheEsquerda(Contrato, 10) + (Versao103 ? "1" : " ");
  TotalLote += Titulo.ValorDocumento();

  const std::string Pessoa = Sacado.Pessoa == pFisica     ? "1"
                             : Sacado.Pessoa == pJuridica ? "2"
                             : Sacado.Pessoa == pOutras   ? "9"
                                                          : "0";
  const std::string Q =
      "04100013" + Sequencia() + "Q " + Movimento + Pessoa + Digitos(Sacado.CNPJCPF, 15) +
      PreencheDireita(Sacado.NomeSacado, 40) +
      PreencheDireita(Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Complemento, 40) +
      PreencheDireita(Sacado.Bairro, 15) + Digitos(Sacado.CEP, 8) +
      PreencheDireita(Sacado.Cidade, 15) + PreencheDireita(Sacado.UF, 2) + std::string(16, '0') +
      Brancos(40) + "000" + Brancos(28);
  if (Titulo.PercentualMulta <= 0) return P + "\r\n" + Q;

  const TDateTime DataMulta = Titulo.DataMulta > 0 ? Titulo.DataMulta : Vencimento + 1;
  const std::string R =
      "0410001" "3" + Sequencia() + "R " + Movimento + "0" "00000000" + Zeros15 + "0" +
      std::string(8, '0') + Zeros15 + (Titulo.MultaValorFixo ? "1" : "2") + Data8(DataMulta) +
      ZerosEsquerda(std::llround(Titulo.PercentualMulta * 100), 15) + Brancos(90) +
      (Versao103 ? Brancos(20) + std::string(8, '0') + "000" "00000" " " + std::string(12, '0') +
                       "  " "0" + Brancos(9)
                 : std::string(28, '0') + Brancos(33));
  ++QuantidadeSegmentosR;
  return P + "\r\n" + Q + "\r\n" + R;
}

std::string TVEZuBanrisul::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  const int64_t N = static_cast<int64_t>(Remessa.size());
  const std::string Lote =
      "04100015" + Brancos(9) + ZerosEsquerda(N * 2 + QuantidadeSegmentosR, 6) +
      ZerosEsquerda(N - 1, 6) + ValorEmCentavos(TotalLote, 17) +
      (LayoutVersaoLote >= 60 ? std::string(69, '0') + Brancos(125)
                              : std::string(77, '0') + Brancos(117));
  const std::string Arquivo = "04199999" + Brancos(9) + "000001" +
                              ZerosEsquerda((N + 1) * 2 + QuantidadeSegmentosR, 6) + "000000" +
                              Brancos(205);
  QuantidadeSegmentosR = 0;
  return Lote + "\r\n" + Arquivo;
}
