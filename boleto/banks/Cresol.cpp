#include "boleto/banks/Cresol.h"

#include <cmath>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/EstiloBradesco.h"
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

// Document kinds of the detail; another kind is written as held.
constexpr struct {
  const char *Especie, *Codigo;
} Especies[] = {{"CH", "01"},  {"DM", "02"}, {"DS", "04"}, {"DR", "06"}, {"LC", "07"},
                {"NP", "12"},  {"RC", "17"}, {"ND", "19"}, {"WR", "26"}, {"DE", "27"},
                {"DAM", "28"}, {"DU", "29"}, {"EC", "30"}, {"OU", "99"}};

// Commands of the detail by remittance kind; another kind is "01".
constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  const char* Codigo;
} Comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "10"},
    {toRemessaCancelarInstrucaoProtesto, "11"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaOutrasOcorrencias, "31"},
    {toRemessaAlterarControleParticipante, "07"},
    {toRemessaTransferenciaCarteira, "23"},
    {toRemessaDevTransferenciaCarteira, "24"},
    {toRemessaProtestoFinsFalimentares, "03"},
    {toRemessaAlterarValorTitulo, "20"},
};

// Command codes read back.
constexpr struct {
  int Codigo;
  TVEZuTipoOcorrencia Tipo;
} ComandosPorCodigo[] = {
    {2, toRemessaBaixar},
    {3, toRemessaProtestoFinsFalimentares},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaCancelarInstrucaoProtesto},
    {22, toRemessaTransfCessaoCreditoIDProd10},
    {23, toRemessaTransferenciaCarteira},
    {24, toRemessaDevTransferenciaCarteira},
    {31, toRemessaOutrasOcorrencias},
    {68, toRemessaAcertarRateioCredito},
    {69, toRemessaCancelarRateioCredito},
};

std::string Data6(TDateTime Data) { return FormatDateTime("ddmmyy", Data); }

std::string Sequencia(const std::vector<std::string>& Remessa, int Soma) {
  return ZerosEsquerda(static_cast<int64_t>(Remessa.size()) + Soma, 6);
}

std::string Especie(const std::string& EspecieDoc) {
  const std::string Aparada = Utf8::Apara(EspecieDoc);
  for (const auto& E : Especies)
    if (Aparada == E.Especie) return E.Codigo;
  return EspecieDoc;
}

std::string TipoPagador(TVEZuPessoa Pessoa) {
  if (Pessoa == pFisica) return "01";
  if (Pessoa == pJuridica) return "02";
  return "99";
}

std::string Mensagem(const TVEZuTitulo& Titulo, size_t Indice, int Largura) {
  return PreencheDireita(Indice < Titulo.Mensagem.size() ? Titulo.Mensagem[Indice] : "", Largura);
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

std::string TVEZuBancoCresolSCRS::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  return DescreveOcorrenciaBradesco(*this, Boleto().LayoutRemessa, Tipo);
}

TVEZuTipoOcorrencia TVEZuBancoCresolSCRS::ConverteCodigoParaOcorrencia(int Codigo) {
  return CodigoParaOcorrenciaBradesco(Boleto().LayoutRemessa, Codigo);
}

std::string TVEZuBancoCresolSCRS::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  return OcorrenciaParaCodigoBradesco(Boleto().LayoutRemessa, Tipo);
}

TVEZuTipoOcorrencia TVEZuBancoCresolSCRS::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  for (const auto& Comando : ComandosPorCodigo)
    if (Comando.Codigo == Codigo) return Comando.Tipo;
  return toRemessaRegistrar;
}

void TVEZuBancoCresolSCRS::MontaCabecalhoRemessa400(int NumeroRemessa,
                                                    std::vector<std::string>& Remessa) {
  const TVEZuCedente& C = Cedente();
  Remessa.push_back(MaiusculasAscii(
      "01REMESSA01" + PreencheDireita("COBRANCA", 15) + PreencheEsquerda(C.Convenio, 20) +
      PreencheEsquerda(Utf8::Copia(C.Nome, 0, 30), 30, U' ') + ZerosEsquerda(Numero, 3) +
      PreencheDireita(Nome, 15) + Data6(Boleto().Relogio()) + Brancos(10) +
      ZerosEsquerda(NumeroRemessa, 7) + Brancos(277) + "000001"));
}

void TVEZuBancoCresolSCRS::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                  std::vector<std::string>& Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  std::string Nosso = Titulo.NossoNumero(), Digito;
  if (C.ResponEmissao == tbBancoEmite && NumeroOuZero(SoDigitos(Nosso)) == 0) {
    Nosso = Zeros(11);
    Digito = "0";
  } else {
    Digito = Nosso.empty() ? "0" : CalculaDigitoNossoNumero(Titulo);
  }
  std::string Comando = "01";
  for (const auto& Linha : Comandos)
    if (Linha.Tipo == Titulo.Ocorrencia.Tipo) Comando = Linha.Codigo;
  const int64_t Multa = std::llround(PercentualMultaDoTitulo(Titulo) * 100);
  const std::string Carteira = ZerosEsquerda(NumeroOuZero(Utf8::Apara(Titulo.Carteira())), 3);
  const std::string Agencia = ZerosEsquerda(NumeroOuZero(SoDigitos(C.Agencia())), TamanhoAgencia);
  const std::string Conta = ZerosEsquerda(NumeroOuZero(SoDigitos(C.Conta())), TamanhoConta);
  const bool DescontoValido = Titulo.DataDesconto >= EncodeDate(2000, 1, 1);
  Remessa.push_back(MaiusculasAscii(
      "1" + Brancos(19) + "0" + Carteira + Agencia + Conta + PreencheDireita(C.ContaDigito, 1) +
      PreencheDireita(Titulo.SeuNumero, 25) + Brancos(3) +
      (Titulo.PercentualMulta > 0 ? "2" : "0") + ZerosEsquerda(Multa, 4) +
      PreencheEsquerda(Nosso, 11) + PreencheDireita(Digito, 1) + Brancos(10) +
      (Titulo.EmissaoPeloBanco ? "1" : "2") + Brancos(12) + "2" + Brancos(2) + Comando +
      PreencheDireita(Titulo.NumeroDocumento, 10) + Data6(Titulo.Vencimento()) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + Brancos(8) +
      PreencheDireita(Especie(Titulo.EspecieDoc), 2) + " " + Data6(Titulo.DataDocumento) +
      Brancos(4) + ValorEmCentavos(Titulo.ValorMoraJuros, 13) +
      (DescontoValido ? Data6(Titulo.DataDesconto) : Zeros(6)) +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + ValorEmCentavos(Titulo.ValorIOF, 13) +
      ValorEmCentavos(Titulo.ValorAbatimento, 13) + TipoPagador(Sacado.Pessoa) +
      PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 14) + PreencheDireita(Sacado.NomeSacado, 40) +
      PreencheDireita(Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Bairro + " " +
                          Sacado.Cidade + " " + Sacado.UF,
                      40) +
      Brancos(12) + PreencheEsquerda(SoDigitos(Sacado.CEP), 8) + Mensagem(Titulo, 0, 60) +
      Sequencia(Remessa, 1)));
  if (Titulo.Mensagem.size() < 2) return;
  Remessa.push_back(MaiusculasAscii(
      "2" + Mensagem(Titulo, 1, 80) + Mensagem(Titulo, 2, 80) + Mensagem(Titulo, 3, 80) +
      Mensagem(Titulo, 4, 80) + Zeros(6) + Zeros(13) + Zeros(6) + Zeros(13) + Brancos(7) +
      Carteira + Agencia + Conta + PreencheDireita(C.ContaDigito, 1) + PreencheEsquerda(Nosso, 11) +
      PreencheDireita(Digito, 1) + Sequencia(Remessa, 1)));
}

void TVEZuBancoCresolSCRS::MontaRodapeRemessa400(std::vector<std::string>& Remessa) {
  Remessa.push_back("9" + Brancos(393) + Sequencia(Remessa, 1));
}

std::string TVEZuBancoCresolSCRS::MontaDetalheRemessa240(const TVEZuTitulo&) {
  throw EVEZuException("CNAB 240 não implementado para esse Banco!");
}
