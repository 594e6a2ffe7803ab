#include "boleto/banks/BTGPactual.h"

#include <algorithm>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "platform/base/Erros.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"

namespace {

constexpr struct {
  const char* Especie;
  const char* Codigo;
} EspeciesBTGPactual[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},
    {"LC", "07"},  {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},
    {"NPR", "13"}, {"TM", "14"},  {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"},
    {"ND", "19"},  {"AP", "20"},  {"ME", "21"},  {"PC", "22"},  {"NF", "23"},  {"DD", "24"},
    {"CPR", "25"}, {"WAA", "26"}, {"DAE", "27"}, {"DAM", "28"}, {"DAU", "29"}, {"EC", "30"},
    {"CCC", "31"}, {"DPD", "32"}, {"BDA", "33"},
};

std::string CodigoEspecieBTGPactual(const std::string& EspecieDoc) {
  const std::string Especie = Utf8::Maiusculas(EspecieDoc);
  for (const auto& E : EspeciesBTGPactual)
    if (Especie == E.Especie) return E.Codigo;
  return "99";
}

constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  const char* Codigo;
} ComandosBTGPactual[] = {
    {toRemessaBaixar, "02"},           {toRemessaConcederAbatimento, "04"},
    {toRemessaConcederDesconto, "07"}, {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},        {toRemessaSustarProtesto, "11"},
};

std::string CodigoComandoBTGPactual(TVEZuTipoOcorrencia Tipo) {
  for (const auto& Comando : ComandosBTGPactual)
    if (Comando.Tipo == Tipo) return Comando.Codigo;
  return "01";
}

// The carteira as a whole number; another text raises EConvertError naming it.
int64_t CarteiraNumericaBTGPactual(const TVEZuTitulo& Titulo) {
  return LeInteiro64(Titulo.Carteira());
}

}  // namespace

constinit const LayoutBanco LayoutBTGPactual{
    .Numero = 208,
    .Digito = 1,
    .Nome = "BTG Pactual",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 2,
    .TamanhoConta = 7,
    .TamanhoMaximoNossoNum = 11,
    // The document number of a segment T ends where its due date (74) begins.
    .TamanhoNumeroDocumento = 15,
    .LayoutVersaoArquivo = 103,
    .LayoutVersaoLote = 60,
    .ModuloMultiplicadorFinal = 7,
    .DensidadeGravacao = "01600",
    .Cria = CriaLayout<TVEZuBancoBTGPactual>,
};

std::string TVEZuBancoBTGPactual::PegaDigitoNossoNumero() {
  return DigitoModulo11ComP(VEZuCalcDigito.Resto);
}

std::string TVEZuBancoBTGPactual::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const std::string& Conta = C.Conta();
  const size_t TamanhoConta = Utf8::Tamanho(Conta);
  return C.Agencia() + ZerosEsquerda(CarteiraNumericaBTGPactual(Titulo), 2) + Titulo.NossoNumero() +
         Utf8::Copia(Conta, TamanhoConta > 7 ? TamanhoConta - 7 : 0) + "0";
}

std::string TVEZuBancoBTGPactual::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return ZerosEsquerda(CarteiraNumericaBTGPactual(Titulo), 3) + "/" + Titulo.NossoNumero() + "-" +
         CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoBTGPactual::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  const size_t Tamanho = Utf8::Tamanho(C.Agencia());
  return Utf8::Copia(C.Agencia(), Tamanho > 4 ? Tamanho - 4 : 0) + "/" + C.CodigoCedente;
}

void TVEZuBancoBTGPactual::ValidaDigitoAgencia() {}

void TVEZuBancoBTGPactual::ValidaDigitoConta() {}

int TVEZuBancoBTGPactual::PegaPosicaoNossoNumeroRetorno() { return 47; }

std::string TVEZuBancoBTGPactual::LeDataOcorrenciaRetorno240(const std::string& Linha) {
  return CampoDaLinha(Linha, 158, 2) + "/" + CampoDaLinha(Linha, 160, 2) + "/" +
         CampoDaLinha(Linha, 162, 4);
}

void TVEZuBancoBTGPactual::EscreveCabecalhoRemessa400(int, TVEZuRemessa) {
  throw EVEZuException("Não permitido para o layout CNAB400 deste banco.");
}

void TVEZuBancoBTGPactual::LeRetorno400(const std::vector<std::string>&) {
  throw EVEZuException("Não permitido para o layout CNAB400 deste banco.");
}

std::string TVEZuBancoBTGPactual::EscreveCabecalhoRemessa240(int NumeroRemessa) {
  const TVEZuCedente& C = Cedente();
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Inscricao = PegaTipoInscricaoCedente();
  const TDateTime Agora = Boleto().Relogio();
  const std::string Arquivo =
      Banco + "0000" + "0" + Brancos(9) + Inscricao + Digitos(C.CNPJCPF(), 14) +
      Alfa(C.Convenio, 20) + PreencheEsquerda(C.Agencia(), 5) + Alfa(C.AgenciaDigito, 1) +
      Digitos(C.Conta(), 12) + Alfa(C.ContaDigito, 1) + " " + Alfa(C.Nome, 30) +
      Alfa("BANCO BTG PACTUAL S.A.", 30) + Brancos(10) + "1" + Data8(Agora) +
      FormatDateTime("hhnnss", Agora) + ZerosEsquerda(NumeroRemessa, 6) +
      ZerosEsquerda(LayoutVersaoArquivo, 3) + PreencheEsquerda(DensidadeGravacao, 5) + Brancos(69);
  const std::string Lote =
      Banco + "0001" + "1" + "R" + "01" + Brancos(2) + ZerosEsquerda(LayoutVersaoLote, 3) + " " +
      Inscricao + Digitos(C.CNPJCPF(), 15) + Alfa(C.Convenio, 20) +
      PreencheEsquerda(C.Agencia(), 5) + PreencheEsquerda(C.AgenciaDigito, 1, U' ') +
      Digitos(C.Conta(), 12) + PreencheEsquerda(C.ContaDigito, 1, U' ') +
      PreencheEsquerda(C.DigitoVerificadorAgenciaConta, 1, U' ') + Alfa(C.Nome, 30) + Brancos(80) +
      Zeros(8) + Data8(Agora) + Zeros(8) + Brancos(33);
  return Arquivo + "\r\n" + Lote;
}

std::string TVEZuBancoBTGPactual::MontaMensagem(const TVEZuTitulo& Titulo, int Parte) {
  const std::vector<std::string>& Mensagem = Titulo.Mensagem;
  if (Mensagem.empty()) return Brancos(80);
  const size_t Primeira = Parte == 1 ? 0 : 2;
  const size_t Ultima = Parte == 1 ? 1 : 6;
  std::string Texto;
  for (size_t Indice = Primeira; Indice <= Ultima; ++Indice)
    Texto += Alfa(Indice < Mensagem.size() ? Mensagem[Indice] : std::string(), 40);
  return Texto;
}

std::string TVEZuBancoBTGPactual::MontaInicioSegmento(char Segmento, const std::string& Comando) {
  ++QtdRegistrosLote;
  return ZerosEsquerda(Numero, 3) + "0001" + "3" + ZerosEsquerda(QtdRegistrosLote, 5) + Segmento +
         " " + Comando;
}

std::string TVEZuBancoBTGPactual::MontaSegmentoP(const TVEZuTitulo& Titulo,
                                                 const std::string& Comando) {
  const TVEZuCedente& C = Cedente();
  const TDateTime Vencimento = Titulo.Vencimento();

  std::string CodigoDesconto = "0";
  if (Titulo.ValorDesconto > Currency(0))
    CodigoDesconto = Titulo.DataDesconto <= 0                                ? "3"
                     : Titulo.TipoDesconto == tdPercentualAteDataInformada ? "2"
                                                                             : "1";
  const bool DataDesconto = CodigoDesconto == "1" || CodigoDesconto == "2";

  const std::string Mora = Utf8::Apara(Titulo.CodigoMora());
  const bool Protesto = Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento;
  const bool Baixa = Titulo.DataBaixa > 0 && Titulo.DataBaixa > Vencimento;
  const TDateTime Limite = std::max(Titulo.DataBaixa, Titulo.DataLimitePagto);
  const std::string DiasBaixa = Comando == "01" && Limite > Vencimento
                                    ? ZerosEsquerda(DiasEntre(Vencimento, Limite), 3)
                                    : Brancos(3);

  return MontaInicioSegmento('P', Comando) + PreencheEsquerda(C.Agencia(), 5) + " " +
         Digitos(C.Conta(), 12) + Alfa(C.ContaDigito, 1) + " " + Alfa(Titulo.NossoNumero(), 20) +
         PegaCodigoCaracteristicaTitulo(Titulo) + (C.TipoCarteira == tctSimples ? "2" : "1") +
         PegaCodigoDocumentoCedente() + (C.ResponEmissao == tbBancoEmite ? "1" : "2") +
         (C.IdentDistribuicao == tbBancoDistribui ? "1" : "2") + Alfa(Titulo.NumeroDocumento, 15) +
         Data8(Vencimento) + ValorEmCentavos(Titulo.ValorDocumento(), 15) + "00000" + " " +
         CodigoEspecieBTGPactual(Titulo.EspecieDoc) + PegaAceiteAN(Titulo) +
         Data8(Titulo.DataDocumento) + (Mora.empty() ? " " : Utf8::Copia(Mora, 0, 1)) +
         FormataDataMora(Titulo, "ddmmyyyy") + ValorEmCentavos(Titulo.ValorMoraJuros, 15) +
         CodigoDesconto + (DataDesconto ? Data8(Titulo.DataDesconto) : Zeros(8)) +
         ValorEmCentavos(Titulo.ValorDesconto, 15) + ValorEmCentavos(Titulo.ValorIOF, 15) +
         ValorEmCentavos(Titulo.ValorAbatimento, 15) + Alfa(Titulo.NumeroDocumento, 25) +
         (Protesto ? "1" : "3") +
         (Protesto ? ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataProtesto), 2) : "00") +
         (Baixa ? "1" : "2") + DiasBaixa + "09" + Zeros(10) + " ";
}

std::string TVEZuBancoBTGPactual::MontaSegmentoQ(const TVEZuTitulo& Titulo,
                                                 const std::string& Comando) {
  const TVEZuSacado& S = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = S.SacadoAvalista;
  const std::string Endereco = Utf8::Apara(S.Numero.empty() ? S.Logradouro
                                                            : S.Logradouro + ", " + S.Numero);
  const std::string Cep = Digitos(S.CEP, 8);
  const std::string DocumentoAvalista = Digitos(Avalista.CNPJCPF, 15);
  return MontaInicioSegmento('Q', Comando) + CodigoPessoa(S.Pessoa) + Digitos(S.CNPJCPF, 15) +
         Alfa(S.NomeSacado, 40) + Alfa(Endereco, 40) + Alfa(S.Bairro, 15) + Cep.substr(0, 5) +
         Cep.substr(5, 3) + Alfa(S.Cidade, 15) + Alfa(S.UF, 2) +
         (DocumentoAvalista == Zeros(15) ? "0" : CodigoPessoa(Avalista.Pessoa)) +
         DocumentoAvalista + Alfa(Avalista.NomeAvalista, 40) + "000" + Zeros(20) + Brancos(8);
}

std::string TVEZuBancoBTGPactual::MontaSegmentoR(const TVEZuTitulo& Titulo,
                                                 const std::string& Comando) {
  const bool Multa = Titulo.PercentualMulta > 0;
  const std::string CodigoMulta = !Multa ? "0" : Titulo.MultaValorFixo ? "1" : "2";
  return MontaInicioSegmento('R', Comando) + "0" + Zeros(8) + Zeros(15) + "0" + Zeros(8) +
         Zeros(15) + CodigoMulta + (Multa ? DataOuZeros(Titulo.DataMulta) : Zeros(8)) +
         ValorEmCentavos(Currency::DeReal(Titulo.PercentualMulta), 15) + Brancos(10) +
         MontaMensagem(Titulo, 1) + Brancos(61);
}

std::string TVEZuBancoBTGPactual::MontaSegmentoS(const TVEZuTitulo& Titulo,
                                                 const std::string& Comando) {
  return MontaInicioSegmento('S', Comando) + "2" + MontaMensagem(Titulo, 2) + Brancos(22);
}

std::string TVEZuBancoBTGPactual::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  ValorTotalTitulos += Titulo.ValorDocumento();
  const std::string Comando = CodigoComandoBTGPactual(Titulo.Ocorrencia.Tipo);
  std::string Segmentos = MontaSegmentoP(Titulo, Comando);
  Segmentos += "\r\n" + MontaSegmentoQ(Titulo, Comando);
  if (Titulo.PercentualMulta > 0 || !Titulo.Mensagem.empty())
    Segmentos += "\r\n" + MontaSegmentoR(Titulo, Comando);
  if (Titulo.Mensagem.size() > 2) Segmentos += "\r\n" + MontaSegmentoS(Titulo, Comando);
  return Segmentos;
}

std::string TVEZuBancoBTGPactual::MontaRodapeRemessa240(TVEZuRemessa) {
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Lote = Banco + "0001" + "5" + Brancos(9) +
                           ZerosEsquerda(QtdRegistrosLote + 2, 6) + "000000" +
                           ValorEmCentavos(ValorTotalTitulos, 17) + Zeros(6) + Zeros(17) +
                           Zeros(6) + Zeros(17) + Zeros(6) + Zeros(17) + Brancos(125);
  const std::string Arquivo = Banco + "9999" + "9" + Brancos(9) + "000001" +
                              ZerosEsquerda(QtdRegistrosLote + 4, 6) + "000000" + Brancos(205);
  ValorTotalTitulos = Currency();
  QtdRegistrosLote = 0;
  return Lote + "\r\n" + Arquivo;
}
