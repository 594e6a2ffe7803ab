#include "boleto/banks/Santander.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/EspeciesCnab.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

constinit const LayoutBanco LayoutSantander{
    .Numero = 33,
    .Digito = 7,
    .Nome = "BANCO SANTANDER",
    .TamanhoCarteira = 3,
    .TamanhoConta = 11,
    .TamanhoMaximoNossoNum = 12,
    .CodigosMoraAceitos = "123456",
    .LayoutVersaoArquivo = 40,
    .LayoutVersaoLote = 30,
    .ModuloMultiplicadorFinal = 9,
    .DensidadeGravacao = "0",
    .Cria = CriaLayout<TVEZuBancoSantander>,
};

namespace {

bool EstaEm(const std::string& Texto, std::initializer_list<const char*> Lista) {
  for (const char* Item : Lista)
    if (Texto == Item) return true;
  return false;
}

}  // namespace

std::string TVEZuBancoSantander::MontaTextoDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  const std::string& NossoNumero = Titulo.NossoNumero();
  if (Boleto().LayoutRemessa == c240) return NossoNumero;
  const size_t Tamanho = Utf8::Tamanho(NossoNumero);
  return PreencheEsquerda(Tamanho > 7 ? Utf8::Copia(NossoNumero, Tamanho - 7, 7) : NossoNumero, 7);
}

std::string TVEZuBancoSantander::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  return "9" + PreencheEsquerda(Utf8::Apara(C.CodigoCedente), 7) +
         PreencheEsquerda(SoDigitos(PegaNossoNumeroImpresso(Titulo)), 13) + "0" +
         PreencheEsquerda(Utf8::Apara(C.Modalidade), 3);
}

std::string TVEZuBancoSantander::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  TVEZuTitulo& Proprio = const_cast<TVEZuTitulo&>(Titulo);
  switch (NumeroOuZero(Titulo.Carteira())) {
    case 4: Proprio.AtribuiCarteira("102"); break;
    case 5: Proprio.AtribuiCarteira("101"); break;
    case 6: Proprio.AtribuiCarteira("201"); break;
    default: break;
  }
  const std::string Digito = Boleto().Configuracoes.WebService.VersaoDF == "V1"
                                 ? std::string()
                                 : " " + CalculaDigitoNossoNumero(Titulo);
  return PreencheEsquerda(Titulo.NossoNumero(), 12) + Digito;
}

std::string TVEZuBancoSantander::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + "-" + C.AgenciaDigito + "/" + C.CodigoCedente;
}

std::string TVEZuBancoSantander::PegaCodigoEspecieDoc(const TVEZuTitulo& Titulo) {
  const std::string Especie = Utf8::Apara(Titulo.EspecieDoc);
  if (Boleto().LayoutRemessa == c240) {
    if (const char* Codigo = CodigoDaEspecie({EspeciesSantander240}, Especie)) return Codigo;
    if (EstaEm(Titulo.EspecieDoc, {"02", "04", "12", "13", "17", "20", "97", "98"}))
      return Titulo.EspecieDoc;
    throw EVEZuException("Espécie de documento informada incorretamente!");
  }
  const char* Codigo = CodigoDaEspecie({EspeciesSantander400}, Especie);
  return Codigo ? Codigo : Titulo.EspecieDoc;
}

std::string TVEZuBancoSantander::PegaCodigoCaracteristicaTitulo(const TVEZuTitulo& Titulo) {
  switch (Titulo.CaracTitulo) {
    case tcVinculada:
    case tcDireta:
    case tcSimplesRapComReg: return "5";
    case tcCaucionada: return "3";
    case tcDescontada: return "4";
    case tcCaucionadaRapComReg: return "6";
    default: return "1";
  }
}

std::string TVEZuBancoSantander::PegaCodigoTipoDiasProtesto(const TVEZuTitulo& Titulo) {
  switch (Titulo.TipoDiasProtesto) {
    case tcdCorridos: return "1";
    case tcdUteis: return "2";
    default: return "0";
  }
}

TVEZuBancoSantander::TInstrucoes TVEZuBancoSantander::CalculaInstrucoes(
    const TVEZuTitulo& Titulo) {
  TInstrucoes I{"", Utf8::Apara(Titulo.Instrucao1), Utf8::Apara(Titulo.Instrucao2)};
  if (Boleto().LayoutRemessa == c240) {
    std::string Dias = "00";
    if (Titulo.DataProtesto != 0 && Titulo.DiasDeProtesto > 0) {
      if (!EstaEm(I.Instrucao1, {"0", "1", "2", "3", "9"}))
        I.Instrucao1 = PegaCodigoTipoDiasProtesto(Titulo);
      Dias = ZerosEsquerda(Titulo.DiasDeProtesto, 2);
    } else {
      I.Instrucao1 = "0";
    }
    if (I.Instrucao2.empty()) I.Instrucao2 = "2";
    if (!EstaEm(I.Instrucao2, {"1", "2", "3"}))
      throw EVEZuException("Código de Baixa/Devolução informado incorretamente!");
    I.Campo = I.Instrucao1 + Dias + I.Instrucao2;
    return I;
  }
  const TDateTime Vencimento = Titulo.Vencimento();
  if (Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento) {
    I.Campo = ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataProtesto), 2);
    if (I.Instrucao1 != "06" && I.Instrucao2 != "06") {
      if (I.Instrucao1.empty())
        I.Instrucao1 = "06";
      else
        I.Instrucao2 = "06";
    }
  } else {
    I.Campo = "00";
  }
  return I;
}

std::string TVEZuBancoSantander::MontaInstrucoes400(const TVEZuTitulo& Titulo) {
  return CalculaInstrucoes(Titulo).Campo;
}

std::string TVEZuBancoSantander::PegaCodigoCarteira(const TVEZuTitulo& Titulo) {
  const std::string& Carteira = Titulo.Carteira();
  const bool Emitido = Carteira == "101" || Carteira == "005";
  if (Cedente().ResponEmissao == tbBancoEmite && Emitido) return "1";
  if (Emitido) return "5";
  if (Carteira == "201" || Carteira == "006") return "6";
  if (Carteira == "102" || Carteira == "004") return "4";
  return Carteira.empty() ? "0" : Carteira.substr(0, 1);
}

int TVEZuBancoSantander::PegaPosicaoNossoNumeroRetorno() {
  return Boleto().LayoutRemessa == c240 ? 41 : 63;
}

std::string TVEZuBancoSantander::ExtraiNossoNumeroRetorno400(const std::string& Linha) {
  TamanhoMaximoNossoNum = Boleto().LerNossoNumeroCompleto ? 13 : 12;
  return CampoDaLinha(Linha, static_cast<size_t>(PegaPosicaoNossoNumeroRetorno()),
                      static_cast<size_t>(TamanhoMaximoNossoNum));
}
