#include "boleto/banks/SofisaSantander.h"

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

std::string Data6(TDateTime Data) { return FormatDateTime("ddmmyy", Data); }

std::string Alfa(const std::string& Texto, int Largura) { return PreencheDireita(Texto, Largura); }

std::string Sequencia(const std::vector<std::string>& Remessa) {
  return ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + 1, 6);
}

// The one-position code of a carteira in the records.
int CodigoCarteira(const std::string& Carteira) {
  switch (NumeroOuZero(Carteira)) {
    case 101: return 4;
    case 102: return 5;
    case 201: return 6;
    default:
      throw EVEZuException("Carteira " + Utf8::Apara(Carteira) +
                           " não aceita pelo Banco Sofisa: use 101, 102 ou 201.");
  }
}

constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  const char* Codigo;
} Comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaNaoProtestar, "10"},
};

std::string CodigoComando(TVEZuTipoOcorrencia Tipo) {
  for (const auto& Comando : Comandos)
    if (Comando.Tipo == Tipo) return Comando.Codigo;
  return "01";
}

constexpr struct {
  const char* Especie;
  const char* Codigo;
} Especies[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"},  {"RC", "05"},
    {"DS", "06"}, {"LC", "07"}, {"BDP", "08"}, {"BCC", "19"},
};

// Another kind is written as the title holds it.
std::string CodigoEspecie(const std::string& EspecieDoc) {
  const std::string Especie = Utf8::Apara(EspecieDoc);
  for (const auto& E : Especies)
    if (Especie == E.Especie) return E.Codigo;
  return EspecieDoc;
}

std::string TipoSacado(TVEZuPessoa Pessoa) {
  switch (Pessoa) {
    case pFisica: return "01";
    case pJuridica: return "02";
    default: return "99";
  }
}

// Days after the due date, when the date falls after it.
std::string DiasAposVencimento(TDateTime Vencimento, TDateTime Data) {
  return Data > 0 && Data > Vencimento ? ZerosEsquerda(DiasEntre(Vencimento, Data), 2) : "00";
}

std::string Instrucao(const std::string& Codigo) {
  return PreencheEsquerda(Utf8::Apara(Codigo), 2);
}

}  // namespace

constinit const LayoutBanco LayoutSofisaSantander{
    .Numero = 33,
    .Digito = 7,
    .Nome = "Banco Sofisa",
    .NumeroCorrespondente = 637,
    .TamanhoCarteira = 4,
    .TamanhoConta = 10,
    .TamanhoMaximoNossoNum = 12,
    // "9", beneficiary code (7), nosso número with its digit (13), "0", modality (3).
    .MontaCampoLivre = [](TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo) -> std::string {
      const TVEZuCedente& C = Titulo.VEZuBoleto.Cedente;
      return "9" + PreencheEsquerda(Utf8::Apara(C.CodigoCedente), 7) +
             PreencheEsquerda(Titulo.NossoNumero() + Banco.CalculaDigitoNossoNumero(Titulo), 13) +
             "0" + PreencheEsquerda(Utf8::Apara(C.Modalidade), 3);
    },
    .Cria = CriaLayout<TVEZuBancoSofisaSantander>,
};

std::string TVEZuBancoSofisaSantander::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.PesoFinal = 9;
  VEZuCalcDigito.Numero = Titulo.NossoNumero();
  VEZuCalcDigito.Calcula();
  return std::to_string(VEZuCalcDigito.Digito);
}

std::string TVEZuBancoSofisaSantander::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  switch (NumeroOuZero(Titulo.Carteira())) {
    case 4: const_cast<TVEZuTitulo&>(Titulo).AtribuiCarteira("101"); break;
    case 5: const_cast<TVEZuTitulo&>(Titulo).AtribuiCarteira("102"); break;
    case 6: const_cast<TVEZuTitulo&>(Titulo).AtribuiCarteira("201"); break;
    default: break;
  }
  return PreencheEsquerda(Titulo.NossoNumero(), 12) + " " + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoSofisaSantander::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  if (C.AgenciaDigito.empty()) return C.CodigoCedente;
  return C.Agencia() + "-" + C.AgenciaDigito + "/" + C.CodigoCedente;
}

std::string TVEZuBancoSofisaSantander::MontaCabecalhoRemessa240(int) {
  throw EVEZuException("Não permitido para o layout deste banco.");
}

void TVEZuBancoSofisaSantander::MontaCabecalhoRemessa400(int, std::vector<std::string>& Remessa) {
  const TVEZuCedente& C = Cedente();
  Remessa.push_back(Utf8::Maiusculas("01REMESSA01" + Alfa("COBRANCA", 15) +
                                     Alfa(C.CodigoTransmissao, 20) + Alfa(C.Nome, 30) + "637" +
                                     Alfa("BANCO SOFISA SA", 15) + Data6(Boleto().Relogio()) +
                                     Brancos(294) + "000001"));
}

void TVEZuBancoSofisaSantander::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                       std::vector<std::string>& Remessa) {
  const int Carteira = CodigoCarteira(Titulo.Carteira());
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const TDateTime Vencimento = Titulo.Vencimento();

  // A protest date after the due date asks for instruction 06 in the record
  // only; the title keeps its own instructions.
  std::string Instrucao1 = Utf8::Apara(Titulo.Instrucao1);
  std::string Instrucao2 = Utf8::Apara(Titulo.Instrucao2);
  const std::string DiasProtesto = DiasAposVencimento(Vencimento, Titulo.DataProtesto);
  if (DiasProtesto != "00" && Instrucao1 != "06" && Instrucao2 != "06")
    (Instrucao1.empty() ? Instrucao1 : Instrucao2) = "06";

  const bool Multa = Titulo.PercentualMulta > 0;
  const int64_t ValorMulta = InteiroArredondado(
      Currency::DeReal(Titulo.PercentualMulta), Titulo.MultaValorFixo ? 2 : 4);
  const std::string NossoNumero = Titulo.NossoNumero();
  const std::string Agencia =
      Carteira == 5 ? PreencheEsquerda(SoDigitos(C.Agencia()) + C.AgenciaDigito, 5) : "00000";
  const std::string Chave = Titulo.ListaDadosNFe.empty()
                                ? std::string()
                                : PreencheEsquerda(SoDigitos(Titulo.ListaDadosNFe[0].ChaveNFe), 44);

  Remessa.push_back(Utf8::Maiusculas(
      "1" + std::string(C.TipoInscricao == pJuridica ? "02" : "01") +
      PreencheEsquerda(Utf8::Apara(SoDigitos(C.CNPJCPF())), 14) +
      Alfa(Utf8::Apara(C.CodigoTransmissao), 20) + Alfa(Titulo.SeuNumero, 25) + Zeros(11) +
      PreencheEsquerda(NossoNumero.size() > 12 ? NossoNumero.substr(NossoNumero.size() - 12)
                                               : NossoNumero,
                       12) +
      CalculaDigitoNossoNumero(Titulo) + Brancos(3) + (Multa ? "2" : "0") +
      ZerosEsquerda(ValorMulta, 13) + DiasAposVencimento(Vencimento, Titulo.DataMulta) +
      Brancos(2) + std::to_string(Carteira) + CodigoComando(Titulo.Ocorrencia.Tipo) +
      Alfa(Titulo.NumeroDocumento, 10) + Data6(Vencimento) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + "033" + Agencia +
      PreencheEsquerda(CodigoEspecie(Titulo.EspecieDoc), 2, U' ') + "N" +
      Data6(Titulo.DataDocumento) + Instrucao(Instrucao1) + Instrucao(Instrucao2) +
      ValorEmCentavos(Titulo.ValorMoraJuros, 13) +
      (Titulo.DataDesconto < EncodeDate(2000, 1, 1) ? "000000" : Data6(Titulo.DataDesconto)) +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + ValorEmCentavos(Titulo.ValorIOF, 13) +
      ValorEmCentavos(Titulo.ValorAbatimento, 13) + TipoSacado(S.Pessoa) +
      PreencheEsquerda(SoDigitos(S.CNPJCPF), 14) + Alfa(S.NomeSacado, 40) +
      Alfa(S.Logradouro + " " + S.Numero, 40) + Alfa(S.Bairro, 12) + Alfa(SoDigitos(S.CEP), 8) +
      Alfa(S.Cidade, 15) + Alfa(S.UF, 2) + Alfa(S.NomeSacado, 30) + Brancos(10) + DiasProtesto +
      "0" + Sequencia(Remessa) + Chave));

  if (Titulo.Mensagem.empty()) return;
  std::string Linhas;
  for (size_t I = 0; I < 5; ++I)
    Linhas += Alfa(I < Titulo.Mensagem.size() ? Titulo.Mensagem[I] : "", 69);
  Remessa.push_back(Utf8::Maiusculas("20" + Linhas + Brancos(47) + Sequencia(Remessa)));
}
