#include <cmath>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Banestes.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

std::string Data6(TDateTime Data) { return Data > 0 ? FormatDateTime("ddmmyy", Data) : "000000"; }

std::string Sequencia(const TVEZuRemessa& Remessa) {
  return ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6);
}

}  // namespace

std::string TVEZuBancoBanestes::MontaContaRemessa400() {
  const TVEZuCedente& C = Cedente();
  return PreencheEsquerda(
      SoDigitos(Utf8::Copia(Utf8::Apara(C.Conta()), 1, 11) + Utf8::Apara(C.ContaDigito)), 11);
}

void TVEZuBancoBanestes::MontaCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  Remessa.push_back(MaiusculasAscii(
      "01REMESSA01" + PreencheDireita("COBRANCA", 15) + MontaContaRemessa400() + Brancos(9) +
      PreencheDireita(Cedente().Nome, 30) + "021BANESTES" + Brancos(7) +
      Data6(Boleto().Relogio()) + Brancos(294) + "000001"));
}

void TVEZuBancoBanestes::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;

  std::string Agencia, Especie;
  switch (C.ResponEmissao) {
    case tbCliEmite:
    case tbBancoNaoReemite:
      Agencia = "00501", Especie = "01";
      break;
    case tbBancoEmite:
    case tbBancoReemite:
      Agencia = "00000", Especie = "21";
      break;
    case tbBancoPreEmite:
      throw EVEZuException(
          "O Banestes não aceita na remessa CNAB 400 boletos pré-emitidos pelo banco "
          "(tbBancoPreEmite).");
  }
  const TDateTime Vencimento = Titulo.Vencimento();
  const std::string Instrucoes =
      Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento
          ? "P6" + ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataProtesto), 2)
          : PreencheEsquerda(Utf8::Apara(Titulo.Instrucao1), 2) +
                PreencheEsquerda(Utf8::Apara(Titulo.Instrucao2), 2);
  const std::string TipoAvalista = Avalista.CNPJCPF.empty()          ? "0"
                                   : Avalista.Pessoa == pFisica   ? "1"
                                   : Avalista.Pessoa == pJuridica ? "2"
                                                                  : "9";
  const std::string Nosso = Utf8::Copia(Titulo.NossoNumero(), 0, 8) + CalculaDigitoNossoNumero(Titulo);
  const int64_t Carteira = NumeroOuZero(Titulo.Carteira());

  Remessa.push_back(MaiusculasAscii(
      "1" + std::string(C.TipoInscricao == pFisica ? "01" : "02") +
      PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14) + MontaContaRemessa400() + Brancos(9) +
      PreencheDireita(Titulo.SeuNumero, 25) + PreencheDireita(Nosso, 10, U'0') +
      (Titulo.PercentualMulta > 0 ? "1" : "0") +
      ZerosEsquerda(static_cast<int64_t>(std::nearbyint(Titulo.PercentualMulta * 100)), 9) +
      Brancos(6) + "0000" + TipoAvalista + PreencheEsquerda(SoDigitos(Avalista.CNPJCPF), 14) +
      std::to_string(Carteira).substr(0, 1) +
      ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo) +
      PreencheDireita(Titulo.NumeroDocumento, 10) + Data6(Vencimento) + "000" +
      ValorEmCentavos(Titulo.ValorDocumento(), 10) + "021" + Agencia + Especie +
      (Titulo.Aceite == acSim ? "A" : "N") + Data6(Titulo.DataProcessamento) + Instrucoes +
      (Titulo.CodigoMoraJuros == cjValorDia ? "0" : "1") +
      ValorEmCentavos(Titulo.ValorMoraJuros, 12) +
      (Titulo.DataDesconto < EncodeDate(2000, 1, 1) ? "000000" : Data6(Titulo.DataDesconto)) +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + ValorEmCentavos(Titulo.ValorIOF, 13) +
      ValorEmCentavos(Titulo.ValorAbatimento, 13) +
      (Sacado.Pessoa == pFisica     ? "01"
       : Sacado.Pessoa == pJuridica ? "02"
                                    : "99") +
      PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 14) + PreencheDireita(Sacado.NomeSacado, 40) +
      PreencheDireita(Sacado.Logradouro + Sacado.Numero, 40) + PreencheDireita(Sacado.Bairro, 12) +
      PreencheEsquerda(SoDigitos(Sacado.CEP), 8) + PreencheDireita(Sacado.Cidade, 15) +
      PreencheDireita(Sacado.UF, 2) +
      PreencheDireita(Titulo.Mensagem.empty() ? "" : Titulo.Mensagem.front(), 40) + "000" +
      Sequencia(Remessa)));
}

void TVEZuBancoBanestes::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  Remessa.push_back("9" + Brancos(393) + Sequencia(Remessa));
}
