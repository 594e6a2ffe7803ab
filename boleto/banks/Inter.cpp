#include "boleto/banks/Inter.h"

#include <filesystem>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "boleto/banks/Itau.h"
#include "boleto/banks/ItauMotivos.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

std::string CodigoDesconto(TVEZuTipoDesconto Tipo) {
  switch (Tipo) {
    case tdNaoConcederDesconto: return "0";
    case tdValorFixoAteDataInformada: return "1";
    case tdPercentualAteDataInformada: return "4";
    case tdValorAntecipacaoDiaCorrido: return "2";
    case tdValorAntecipacaoDiaUtil: return "3";
    case tdPercentualSobreValorNominalDiaCorrido: return "5";
    case tdPercentualSobreValorNominalDiaUtil: return "6";
    default: return "0";
  }
}

// The parts joined by single blanks, without accents.
std::string EnderecoInter(const TVEZuSacado& S) {
  const std::string Junto = RetiraAcentos(S.Logradouro + " " + S.Numero + " " + S.Complemento +
                                          " " + S.Bairro + " " + S.Cidade + " " + S.UF);
  std::string Texto;
  for (const char C : Junto)
    if (C != ' ' || (!Texto.empty() && Texto.back() != ' ')) Texto += C;
  return Utf8::Apara(Texto);
}

std::string MensagemEmLinha(const std::vector<std::string>& Linhas) {
  std::string Texto;
  for (const std::string& Linha : Linhas) Texto += (Texto.empty() ? "" : " ") + Linha;
  return Utf8::Copia(Texto, 0, 70);
}

constexpr TCodigoOcorrencia OcorrenciasInter[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {7, toRetornoBaixaSimples, "07-Baixa Simples"},
};

}  // namespace

constinit const LayoutBanco LayoutInter{
    .Numero = 77,
    .Digito = 9,
    .Nome = "INTER",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 3,
    .TamanhoConta = 9,
    .TamanhoMaximoNossoNum = 11,
    .CodigosMoraAceitos = "012",
    // Agency (4), carteira (3), beneficiary code (7), nosso número (11).
    .MontaCampoLivre = [](TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo) -> std::string {
      const TVEZuCedente& C = Titulo.VEZuBoleto.Cedente;
      return C.Agencia() + Titulo.Carteira() + PreencheEsquerda(C.CodigoCedente, 7) +
             PreencheEsquerda(Titulo.NossoNumero(), Banco.TamanhoMaximoNossoNum);
    },
    .Cria = CriaLayout<TVEZuBancoInter>,
};

std::string TVEZuBancoInter::PegaLocalPagamento() {
  return "Pagavel em qualquer banco até o vencimento.";
}

std::string TVEZuBancoInter::MontaCodigoBarras(const TVEZuTitulo& Titulo) {
  if (InteiroDoTexto(Titulo.NossoNumero()).value_or(0) == 0)
    throw EVEZuException("Banco " + Nome + " Nosso Número não Informado");
  return TVEZuBancoClass::MontaCodigoBarras(Titulo);
}

std::string TVEZuBancoInter::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  const std::string N = PreencheEsquerda(Titulo.NossoNumero(), 11).substr(0, 11);
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + C.AgenciaDigito + "/" + Titulo.Carteira() + "/" + N.substr(0, 10) + "-" +
         N.substr(10);
}

std::string TVEZuBancoInter::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + C.AgenciaDigito + "/" + C.Conta();
}

std::string TVEZuBancoInter::MontaNomeArquivoRemessa() {
  TComponenteBoleto& B = Boleto();
  B.NomeArqRemessa = "CI400_001_" + ZerosEsquerda(B.NumeroArquivo, 7) + ".rem";
  return (std::filesystem::path(B.DirArqRemessa) / B.NomeArqRemessa).string();
}

std::string TVEZuBancoInter::EscreveCabecalhoRemessa240(int) {
  throw EVEZuException("Não permitido para o layout deste banco.");
}

void TVEZuBancoInter::LeRetorno240(const std::vector<std::string>&) {
  throw EVEZuException("Não permitido para o layout deste banco.");
}

void TVEZuBancoInter::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                               TVEZuRemessa Remessa) {
  Remessa.push_back(Utf8::Maiusculas(
      "01REMESSA01" + Alfa("COBRANCA", 15) + Brancos(20) + Alfa(Cedente().Nome, 30) +
      ZerosEsquerda(Numero, 3) + Alfa(Nome, 15) + Data6(Boleto().Relogio()) + Brancos(10) +
      ZerosEsquerda(NumeroRemessa, 7) + Brancos(277) + "000001"));
}

void TVEZuBancoInter::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                             TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const TDateTime Vencimento = Titulo.Vencimento();

  const bool Multa = Titulo.PercentualMulta > 0;
  const int64_t ValorMulta = InteiroArredondado(Currency::DeReal(Titulo.PercentualMulta), 2);
  const std::string CodigoMulta = !Multa ? "0" : Titulo.MultaValorFixo ? "1" : "2";
  const std::string DataMulta = Multa && Titulo.DataMulta > 0 ? Data6(Titulo.DataMulta) : "000000";

  const bool Mora = Titulo.ValorMoraJuros > Currency(0);
  const std::string CodigoMora = !Mora ? "0" : Titulo.CodigoMoraJuros == cjValorDia ? "1" : "2";
  const std::string FiguraMora = Mora ? std::to_string(InteiroArredondado(Titulo.ValorMoraJuros, 2)) : "0";
  const std::string DataMora = Mora ? FormataDataMora(Titulo, "ddmmyy") : "";

  const std::string DataDesconto =
      Titulo.ValorDesconto > Currency(0) ? Data6(Titulo.DataDesconto) : "";
  int DiasLimite = 0;
  if (Titulo.DataLimitePagto > 0) {
    const double Dias = Titulo.DataLimitePagto - Vencimento;
    const int Arredondado = static_cast<int>(Dias < 0 ? Dias - 0.5 : Dias + 0.5);
    if (Arredondado == 30 || Arredondado == 60) DiasLimite = Arredondado;
  }
  const std::string Especie = Titulo.EspecieDoc == "DM" ? "01" : Titulo.EspecieDoc;

  Remessa.push_back(Utf8::Maiusculas(
      "1" + Brancos(19) + "1120001" + PreencheEsquerda(C.Conta() + C.ContaDigito, 10) +
      Alfa(Titulo.SeuNumero, 25) + Brancos(3) + CodigoMulta +
      (Titulo.MultaValorFixo ? ZerosEsquerda(ValorMulta, 13) : Zeros(13)) +
      (Titulo.MultaValorFixo || !Multa ? Zeros(4) : ZerosEsquerda(ValorMulta, 4)) + DataMulta +
      Zeros(11) + Brancos(8) + "01" + Alfa(Titulo.NumeroDocumento, 10) + Data6(Vencimento) +
      ValorEmCentavos(Titulo.ValorDocumento(), 13) + ZerosEsquerda(DiasLimite, 2) + Brancos(6) +
      PreencheEsquerda(Especie, 2, U' ') + "N" + Brancos(9) + CodigoMora +
      (CodigoMora == "1" ? PreencheEsquerda(FiguraMora, 13) : Zeros(13)) +
      (CodigoMora == "2" ? PreencheEsquerda(FiguraMora, 4) : Zeros(4)) +
      PreencheEsquerda(DataMora, 6) + CodigoDesconto(Titulo.TipoDesconto) +
      ValorEmCentavos(Titulo.ValorDesconto, 13) + Zeros(4) + PreencheEsquerda(DataDesconto, 6) +
      ValorEmCentavos(Titulo.ValorAbatimento, 13) + CodigoTipoPessoa(S.Pessoa, "99") +
      PreencheEsquerda(SoDigitos(S.CNPJCPF), 14) + Alfa(RetiraAcentos(S.NomeSacado), 40) +
      Alfa(EnderecoInter(S), 40) + PreencheEsquerda(SoDigitos(S.CEP), 8) +
      Alfa(MensagemEmLinha(Titulo.Mensagem), 70) + Sequencia(Remessa)));
}

void TVEZuBancoInter::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  Remessa.push_back("9" + ZerosEsquerda(static_cast<int64_t>(Remessa.size()) - 1, 6) +
                    Brancos(387) + Sequencia(Remessa));
}

void TVEZuBancoInter::LeRetorno400(const std::vector<std::string>& Linhas) {
  TComponenteBoleto& B = Boleto();
  TVEZuCedente& C = Cedente();
  const std::string Cabecalho = Linhas.empty() ? std::string() : Linhas[0];
  ConfereBancoRetorno(CampoDaLinha(Cabecalho, 77, 3));
  const std::string NomeCedente = CampoAparado(Cabecalho, 47, 30);
  B.DataArquivo = DataDoTexto(CampoDaLinha(Cabecalho, 95, 6));

  B.ListadeBoletos.Limpa();
  for (size_t Indice = 1; Indice + 1 < Linhas.size(); ++Indice) {
    const std::string& Linha = Linhas[Indice];
    if (!Linha.starts_with('1')) continue;
    TVEZuTitulo& Titulo = B.CriaTituloNaLista();
    if (B.LeCedenteRetorno) {
      C.Nome = NomeCedente;
      C.AtribuiAgencia(CampoDaLinha(Linha, 24, 4));
      C.AtribuiConta(CampoDaLinha(Linha, 28, 10));
    }
    Titulo.SeuNumero = CampoDaLinha(Linha, 38, 25);
    Titulo.AtribuiNossoNumero(CampoDaLinha(Linha, 71, 11));
    Titulo.AtribuiCarteira(CampoDaLinha(Linha, 87, 3));
    Titulo.Ocorrencia.Tipo =
        ConverteCodigoParaOcorrencia(static_cast<int>(NumeroOuZero(CampoDaLinha(Linha, 90, 2))));
    Titulo.DataOcorrencia = DataDoTexto(CampoDaLinha(Linha, 92, 6));
    Titulo.NumeroDocumento = CampoDaLinha(Linha, 98, 10);
    if (const TDateTime Vencimento = DataPreenchida(CampoDaLinha(Linha, 119, 6)); Vencimento > 0)
      Titulo.AtribuiVencimento(Vencimento);
    Titulo.AtribuiValorDocumento(ValorDoCampo(Linha, 125, 13));
    Titulo.ValorRecebido = ValorDoCampo(Linha, 160, 13);
    if (const TDateTime Credito = DataPreenchida(CampoDaLinha(Linha, 173, 6)); Credito > 0)
      Titulo.DataCredito = Credito;
    Titulo.Sacado.NomeSacado = CampoDaLinha(Linha, 182, 40);
    Titulo.Sacado.CNPJCPF = CampoAparado(Linha, 227, 14);
    Titulo.EspecieDoc = "DM";
    if (Titulo.Ocorrencia.Tipo == toRetornoRegistroRecusado)
      Titulo.DescricaoMotivoRejeicaoComando.push_back(CampoDaLinha(Linha, 241, 140));
  }
}

std::string TVEZuBancoInter::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const int Codigo = static_cast<int>(NumeroOuZero(ConverteOcorrenciaParaCodigo(Tipo)));
  return TextoDoCodigoDoTipo({OcorrenciasInter}, Tipo, Codigo);
}

TVEZuTipoOcorrencia TVEZuBancoInter::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia({OcorrenciasInter}, Codigo);
  return Linha ? Linha->Tipo : toTipoOcorrenciaNenhum;
}

std::string TVEZuBancoInter::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  // Itaú's CNAB 400 codes, but a simple write-off is code 07.
  if (Tipo == toRetornoBaixaSimples) return "07";
  return CodigoOcorrenciaItau(c400, Tipo);
}

std::string TVEZuBancoInter::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  // Of Itaú's motives of a confirmed entry Inter lists the first only.
  if (Tipo == toRetornoRegistroConfirmado && CodigoMotivo != 1) Tipo = toTipoOcorrenciaNenhum;
  return DescreveMotivoItau(Tipo, CodigoMotivo);
}

TVEZuTipoOcorrencia TVEZuBancoInter::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  // Itaú's commands but 49 and 71.
  if (Codigo == 49 || Codigo == 71) return toRemessaRegistrar;
  return OcorrenciaRemessaItau(Codigo);
}
