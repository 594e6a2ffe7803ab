#include <cmath>

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Banese.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

std::string EspecieBanese240(const std::string& Especie) {
  constexpr const char* Especies[] = {"CH",  "DM",  "DMI", "DS",  "DSI", "DR", "LC", "NCC", "NCE",
                                      "NCI", "NCR", "NP",  "NPR", "TM",  "TS", "NS", "RC",  "FAT",
                                      "ND",  "AP",  "ME",  "PC",  "NF",  "DD", "CPR"};
  for (size_t I = 0; I < std::size(Especies); ++I)
    if (Utf8::IguaisSemCaixa(Especie, Especies[I])) return ZerosEsquerda(static_cast<int64_t>(I) + 1, 2);
  return "99";
}

// Agency and account with their digits, as the headers and segment P give them.
std::string AgenciaConta(const TVEZuCedente& C) {
  return PreencheEsquerda(SoDigitos(C.Agencia()), 5) + PreencheEsquerda(C.AgenciaDigito, 1) +
         PreencheEsquerda(C.Conta(), 12) + PreencheEsquerda(C.ContaDigito, 1);
}

}  // namespace

std::string TVEZuBancoBanese::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  QtdTitulos = 0;
  const TVEZuCedente& C = Cedente();
  const TDateTime Agora = Boleto().Relogio();
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Inscricao = C.TipoInscricao == pFisica ? "1" : "2";
  const std::string Documento = SoDigitos(C.CNPJCPF());
  const std::string Convenio = PreencheEsquerda(C.Convenio, 20);
  const std::string Arquivo =
      Banco + "0000" + "0" + Brancos(9) + Inscricao + PreencheEsquerda(Documento, 14) + Convenio +
      AgenciaConta(C) + " " + PreencheDireita(C.Nome, 30) + PreencheDireita("BANESE", 30) +
      Brancos(10) + "1" + Data8(Agora) + FormatDateTime("hhnnss", Agora) +
      ZerosEsquerda(NumeroRemessa, 6) + "101" + "00000" + Brancos(20) +
      PreencheEsquerda(Boleto().Homologacao ? "REMESSA-TESTE" : "REMESSA-PRODUCAO", 20, U' ') +
      Brancos(29);
  const std::string Lote =
      Banco + "0001" + "1" + "R" + "01" + Brancos(2) + "060" + " " + Inscricao +
      PreencheEsquerda(Documento, 15) + Convenio + AgenciaConta(C) + " " +
      PreencheEsquerda(C.Nome, 30, U' ') + Brancos(80) + ZerosEsquerda(NumeroRemessa, 8) +
      Data8(Agora) + Zeros(8) + Brancos(33);
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBancoBanese::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  if (Titulo.Ocorrencia.Tipo != toRemessaRegistrar)
    throw EVEZuException(
        "A remessa CNAB 240 do Banese só registra títulos novos: o título " +
        Titulo.NossoNumero() + " traz outra ocorrência.");
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  const TDateTime Vencimento = Titulo.Vencimento();
  const std::string Banco = ZerosEsquerda(Numero, 3);

  ValorTotalTitulos += Titulo.ValorDocumento();
  ++QtdTitulos;
  // Each segment has its own number in the batch: P, Q and R follow the
  // segments of the titles before.
  const int Anteriores = (QtdTitulos - 1) * 3;
  QtdRegistrosLote += 3;
  const auto Inicio = [&](int Ordem) {
    return Banco + "0001" + "3" + ZerosEsquerda(Anteriores + Ordem, 5);
  };
  const std::string Comando = ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo);
  const std::string Digitos =
      Utf8::Apara(Titulo.NossoNumero()).empty() ? "" : PegaDigitosNossoNumero(Titulo);
  const bool Protesto = Titulo.DataProtesto != 0 && Titulo.DiasDeProtesto > 0;
  const bool BaixaAposVencimento = Titulo.DataBaixa != 0 && Titulo.DataBaixa > Vencimento;
  const bool Juros = Titulo.ValorMoraJuros > Currency(0);
  const bool Desconto = Titulo.ValorDesconto > Currency(0);
  const std::string CodigoJuros = Juros && Titulo.CodigoMora().empty() ? "1"
                                  : Titulo.CodigoMora().empty()       ? "3"
                                                                      : Titulo.CodigoMora().substr(0, 1);

  const std::string P =
      Inicio(1) + "P" + " " + Comando + AgenciaConta(C) + " " +
      PreencheEsquerda(Trecho(Digitos, 3, 17), 20) + "11122" +
      PreencheDireita(Titulo.NumeroDocumento, 15) + Data8(Vencimento) +
      ValorEmCentavos(Titulo.ValorDocumento(), 15) + "00000" + " " +
      PreencheEsquerda(EspecieBanese240(Titulo.EspecieDoc), 2, U' ') +
      (Titulo.Aceite == acSim ? "A" : "N") + Data8(Titulo.DataDocumento) + CodigoJuros +
      (Juros && Titulo.DataMoraJuros != 0 ? Data8(Titulo.DataMoraJuros) : Zeros(8)) +
      (Juros ? ValorEmCentavos(Titulo.ValorMoraJuros, 15) : Zeros(15)) + (Desconto ? "1" : "0") +
      (Desconto ? Data8(Titulo.DataDesconto) : Zeros(8)) +
      (Desconto ? ValorEmCentavos(Titulo.ValorDesconto, 15) : Zeros(15)) +
      ValorEmCentavos(Titulo.ValorIOF, 15) + ValorEmCentavos(Titulo.ValorAbatimento, 15) +
      PreencheEsquerda(Titulo.SeuNumero.empty() ? Titulo.NumeroDocumento : Titulo.SeuNumero, 25) +
      (Protesto ? "1" : "3") + (Protesto ? ZerosEsquerda(Titulo.DiasDeProtesto, 2) : "00") +
      (Titulo.DataProtesto != 0 && Titulo.DataProtesto > Vencimento && !BaixaAposVencimento
           ? "2"
           : "1") +
      (BaixaAposVencimento ? ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataBaixa), 3) : "060") +
      "09" + Zeros(10) + "1";

  const std::string Q =
      Inicio(2) + "Q" + " " + Comando + (Sacado.Pessoa == pJuridica ? "2" : "1") +
      PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 15) +
      PreencheEsquerda(Sacado.NomeSacado, 40, U' ') +
      PreencheEsquerda(Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Complemento, 40,
                       U' ') +
      PreencheEsquerda(Sacado.Bairro, 15, U' ') + PreencheEsquerda(SoDigitos(Sacado.CEP), 8) +
      PreencheEsquerda(Sacado.Cidade, 15, U' ') + PreencheEsquerda(Sacado.UF, 2, U' ') +
      (Avalista.NomeAvalista.empty() ? "0" : Avalista.Pessoa == pJuridica ? "2" : "1") +
      PreencheEsquerda(SoDigitos(Avalista.CNPJCPF), 15) +
      PreencheEsquerda(Avalista.NomeAvalista, 40, U' ') + "000" + Zeros(20) + Brancos(8);

  const bool Multa = Titulo.PercentualMulta > 0;
  const std::string R =
      Inicio(3) + "R" + " " + Comando + "0" + Zeros(8) + Zeros(15) + "0" + Zeros(8) + Zeros(15) +
      (!Multa ? "0" : Titulo.MultaValorFixo ? "1" : "2") +
      (!Multa                    ? Zeros(8)
       : Titulo.DataMulta > 0 ? Data8(Titulo.DataMulta)
                              : Data8(Vencimento + 1)) +
      ZerosEsquerda(Multa ? std::llround(Titulo.PercentualMulta * 100) : 0, 15) + Brancos(10) +
      Brancos(100) + Zeros(8) + "000" + "00000" + "0" + Zeros(12) + "  " + "0" + Brancos(9);
  return P + "\r\n" + Q + "\r\n" + R;
}

std::string TVEZuBancoBanese::MontaRodapeRemessa240(TVEZuRemessa Remessa) {
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Lote =
      Banco + "0001" + "5" + Brancos(9) + ZerosEsquerda(QtdRegistrosLote + 2, 6) +
      ZerosEsquerda(static_cast<int64_t>(Remessa.size()) - 1, 6) +
      ValorEmCentavos(ValorTotalTitulos, 17) + "000000" + Zeros(17) + "000000" + Zeros(17) +
      "000000" + Zeros(17) + Brancos(125);
  const std::string Arquivo = Banco + "9999" + "9" + Brancos(9) + "000001" +
                              ZerosEsquerda(QtdRegistrosLote + 4, 6) + "000000" + Brancos(205);
  QtdRegistrosLote = 0;
  ValorTotalTitulos = Currency(0);
  return Lote + "\r\n" + Arquivo;
}
