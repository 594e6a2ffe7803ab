#include <cmath>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Banrisul.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"

namespace {

std::string Data6(TDateTime Data) { return FormatDateTime("ddmmyy", Data); }

// Agency and beneficiary code as the bank identifies the beneficiary.
std::string AgenciaCodigo13(const TVEZuCedente& C) {
  return PreencheEsquerda(
      Utf8::Copia(Utf8::Apara(C.Agencia()), 0, 4) + SoDigitos(C.CodigoCedente), 13);
}

std::string CentavosOuBrancos(Currency Valor, int Largura) {
  return Valor > Currency(0) ? ValorEmCentavos(Valor, Largura) : Brancos(Largura);
}

std::string Sequencia(const TVEZuRemessa& Remessa) {
  return ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6);
}

std::string CodigoComando(TVEZuTipoOcorrencia Tipo) {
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

void TVEZuBanrisul::MontaCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  ValorTotalRemessa = Currency(0);
  const TVEZuCedente& C = Cedente();
  Remessa.push_back(MaiusculasAscii("01REMESSA" + Brancos(17) + AgenciaCodigo13(C) + Brancos(7) +
                                    PreencheDireita(C.Nome, 30) + "041BANRISUL" + Brancos(7) +
                                    Data6(Boleto().Relogio()) + Brancos(294) + "000001"));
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

  Remessa.push_back(MaiusculasAscii(
      "1" + Brancos(16) + AgenciaCodigo13(C) + Brancos(7) + PreencheDireita(Titulo.SeuNumero, 25) +
      Nosso + CalculaDuploDigito(Nosso) +
      PreencheDireita(Titulo.Mensagem.empty() ? "" : Titulo.Mensagem.front(), 32) + Brancos(3) +
      Carteira + CodigoComando(Titulo.Ocorrencia.Tipo) +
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
      PreencheDireita(Sacado.UF, 2) + Brancos(18) + Dias + Brancos(23) + Sequencia(Remessa)));
  ValorTotalRemessa += Titulo.ValorDocumento();
}

void TVEZuBanrisul::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  Remessa.push_back("9" + Brancos(26) + ValorEmCentavos(ValorTotalRemessa, 13) + Brancos(354) +
                    Sequencia(Remessa));
}
