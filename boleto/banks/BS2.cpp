#include "boleto/banks/BS2.h"

#include <filesystem>
#include <system_error>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Itau.h"
#include "boleto/banks/ItauMotivos.h"
#include "boleto/banks/TabelaOcorrencias.h"
#include "platform/base/Documentos.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

// Accents removed, then filled as a text.
std::string Plano(const std::string& Texto, int Largura) {
  return PreencheDireita(RetiraAcentos(Texto), Largura);
}

// The return codes BS2 sends, and the texts of those that have one.
constexpr TCodigoOcorrencia OcorrenciasBS2[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {9, toRetornoBaixaManualConfirmada, ""},
    {10, toRetornoBaixaAutomatica, ""},
    {99, toRetornoInstrucaoRejeitada, ""},
};

// "ddmmyyyy" at the position; 0 when it is no date.
TDateTime DataBS2(const std::string& Linha, size_t Posicao) {
  return DataDoTexto(CampoDaLinha(Linha, Posicao, 8));
}

}  // namespace

constinit const LayoutBanco LayoutBS2{
    .Numero = 218,
    .Digito = 6,
    .Nome = "Banco Bs2",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 2,
    .TamanhoConta = 8,
    .TamanhoMaximoNossoNum = 11,
    .CodigosMoraAceitos = "012",
    .LayoutVersaoArquivo = 1,
    .Cria = CriaLayout<TVEZuBancoBS2>,
};

std::string TVEZuBancoBS2::PegaLocalPagamento() {
  return "Pagável em qualquer banco, mesmo após vencimento";
}

std::string TVEZuBancoBS2::CalculaDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.ReiniciaParametros();
  VEZuCalcDigito.Numero = Titulo.NossoNumero();
  VEZuCalcDigito.Calcula();
  const int Resto = VEZuCalcDigito.Resto;
  if (Resto > 1) return std::to_string(11 - Resto);
  return LayoutVersaoArquivo < 6 ? "1" : "0";
}

std::string TVEZuBancoBS2::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  return Utf8::Copia(Titulo.NossoNumero(), 1, 10) + CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoBS2::MontaCampoLivre(const TVEZuTitulo& Titulo) {
  return "001" + PreencheEsquerda(Cedente().CodigoCedente, 10) + PegaNossoNumeroImpresso(Titulo) +
         "8";
}

std::string TVEZuBancoBS2::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  return Cedente().Agencia() + "/" + Cedente().CodigoCedente;
}

std::string TVEZuBancoBS2::EscreveCabecalhoRemessa240(int) {
  throw EVEZuException("Não permitido para o layout deste banco.");
}

void TVEZuBancoBS2::LeRetorno240(const std::vector<std::string>&) {
  throw EVEZuException("Não permitido para o layout deste banco.");
}

std::string TVEZuBancoBS2::MontaNomeArquivoRemessa() {
  const TComponenteBoleto& B = Boleto();
  if (!B.NomeArqRemessa.empty()) return TVEZuBancoClass::MontaNomeArquivoRemessa();
  const std::filesystem::path Pasta(B.DirArqRemessa);
  const std::string Inicio = "BS2_REM_" + Data8(B.Relogio()) + "_";
  for (int Contador = 0; Contador <= 99; ++Contador) {
    const std::filesystem::path Caminho = Pasta / (Inicio + ZerosEsquerda(Contador, 2) + ".rem");
    if (!Existe(Caminho)) return Caminho.string();
  }
  throw EVEZuException("Os 100 arquivos de remessa do dia (" + Inicio + "00.rem a " + Inicio +
                       "99.rem) já existem na pasta " + B.DirArqRemessa + ".");
}

void TVEZuBancoBS2::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                             TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  Remessa.push_back(Utf8::Maiusculas(
      "01REMESSA01" + Alfa("COBRANCA", 15) + Alfa(SoDigitos(C.CNPJCPF()), 14) + Brancos(6) +
      Alfa(C.Nome, 30) + ZerosEsquerda(Numero, 3) + Alfa("BS2", 15) + Data8(Boleto().Relogio()) +
      Zeros(9) + Zeros(8) + PreencheEsquerda(DensidadeGravacao, 3) + Brancos(164) +
      ZerosEsquerda(LayoutVersaoArquivo, 3) + Brancos(100) + ZerosEsquerda(NumeroRemessa, 5) +
      "000001"));
}

std::string TVEZuBancoBS2::PegaCodigoEspecieRemessa(const std::string& Especie) {
  const std::string Sigla = Utf8::Maiusculas(Especie);
  if (Sigla == "DM") return "0";
  if (Sigla == "DS") return "6";
  return "9";
}

std::string TVEZuBancoBS2::MontaRegistro1(const TVEZuTitulo& Titulo, size_t Quantidade) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = S.SacadoAvalista;
  const bool Versao1 = LayoutVersaoArquivo <= 1;
  const bool Fixa = Titulo.MultaValorFixo;
  return "1" + Zeros(10) + Brancos(5) +
         (Avalista.CNPJCPF.empty() ? "0" : PegaTipoInscricaoAvalista(Titulo)) +
         Digitos(Avalista.CNPJCPF, 14) + Brancos(3) + Alfa(Titulo.SeuNumero, 25) +
         Alfa(PegaNossoNumeroImpresso(Titulo), 11) + PreencheEsquerda(C.CodigoCedente, 10) +
         Brancos(10) + (Fixa ? "1" : "2") +
         (Fixa ? Percentual(Titulo.PercentualMulta, 12) : Zeros(12)) +
         (Fixa ? "0000" : Percentual(Titulo.PercentualMulta, 4)) +
         PreencheEsquerda(Utf8::Apara(Titulo.Carteira()), 2) +
         (Titulo.Ocorrencia.Tipo == toRemessaBaixar ? "09" : "01") +
         Alfa(Titulo.NumeroDocumento, 10) + Data8(Titulo.Vencimento()) +
         ValorEmCentavos(Titulo.ValorDocumento(), 13) + Brancos(5) + (Versao1 ? "0" : "M") +
         PegaCodigoEspecieRemessa(Titulo.EspecieDoc) + (Titulo.Aceite == acSim ? "A" : "N") +
         Data8(Titulo.DataDocumento) + Brancos(2) + "0" +
         ValorEmCentavos(Titulo.ValorMoraJuros, 12) +
         (Titulo.ValorDesconto > Currency(0) ? DataOuZeros(Titulo.DataDesconto) : Zeros(8)) +
         ValorEmCentavos(Titulo.ValorDesconto, 13) +
         (Versao1 ? Percentual(Titulo.PercentualMulta, 11) : Brancos(11)) +
         (Versao1 ? DataOuZeros(Titulo.DataLimitePagto) + "00000"
                  : ValorEmCentavos(Titulo.ValorAbatimento, 13)) +
         PegaTipoInscricaoSacado(Titulo) + Digitos(S.CNPJCPF, 14) + Plano(S.NomeSacado, 40) +
         Plano(S.Logradouro, 40) + Plano(S.Bairro, 12) + Plano(SoDigitos(S.CEP), 8) +
         Plano(S.Cidade, 15) + Plano(S.UF, 2) + Plano(S.NomeSacado, 40) + "00" + "0" +
         ZerosEsquerda(static_cast<int64_t>(Quantidade) + 1, 6);
}

std::string TVEZuBancoBS2::MontaRegistro2(const TVEZuTitulo& Titulo, size_t Quantidade) {
  const std::string Chave =
      Titulo.ListaDadosNFe.empty() ? Zeros(44) : PreencheEsquerda(Titulo.ListaDadosNFe[0].ChaveNFe, 44);
  return "2" + Alfa(Titulo.Sacado.Email, 120) + Brancos(229) + Chave +
         ZerosEsquerda(static_cast<int64_t>(Quantidade) + 1, 6);
}

void TVEZuBancoBS2::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                           TVEZuRemessa Remessa) {
  Remessa.push_back(Utf8::Maiusculas(MontaRegistro1(Titulo, Remessa.size())));
  if (Utf8::Apara(Titulo.Carteira()) != "41")
    Remessa.push_back(Utf8::Maiusculas(MontaRegistro2(Titulo, Remessa.size())));
}

std::string TVEZuBancoBS2::ConverteEspecieRetorno(const std::string& Digito) {
  switch (NumeroOuZero(Digito)) {
    case 0: return "DM";
    case 1: return "DS";
    default: return "OUT";
  }
}

void TVEZuBancoBS2::LeRetorno400(const std::vector<std::string>& Linhas) {
  TComponenteBoleto& B = Boleto();
  const std::string Cabecalho = Linhas.empty() ? std::string() : Linhas[0];
  ConfereBancoRetorno(CampoDaLinha(Cabecalho, 77, 3));
  B.DataArquivo = DataBS2(Cabecalho, 95);

  B.ListadeBoletos.Limpa();
  for (size_t Indice = 1; Indice + 1 < Linhas.size(); ++Indice) {
    const std::string& Linha = Linhas[Indice];
    if (!Linha.starts_with('1')) continue;
    TVEZuTitulo& Titulo = B.CriaTituloNaLista();
    Titulo.SeuNumero = CampoAparado(Linha, 120, 10);
    Titulo.NumeroDocumento = Titulo.SeuNumero;
    Titulo.AtribuiNossoNumero(CampoDaLinha(Linha, 60, 11));
    Titulo.AtribuiCarteira(CampoDaLinha(Linha, 108, 2));
    Titulo.Ocorrencia.Tipo =
        ConverteCodigoParaOcorrencia(static_cast<int>(NumeroOuZero(CampoDaLinha(Linha, 110, 2))));
    Titulo.EspecieDoc = ConverteEspecieRetorno(CampoDaLinha(Linha, 175, 1));
    Titulo.AtribuiValorDocumento(ValorDoCampo(Linha, 154, 13));
    Titulo.ValorRecebido = ValorDoCampo(Linha, 253, 13);
    Titulo.DataOcorrencia = DataBS2(Linha, 112);
    if (NumeroOuZero(CampoDaLinha(Linha, 146, 8)) != 0)
      Titulo.AtribuiVencimento(DataBS2(Linha, 146));
    if (NumeroOuZero(CampoDaLinha(Linha, 81, 8)) != 0) Titulo.DataCredito = DataBS2(Linha, 81);
  }
}

TVEZuTipoOcorrencia TVEZuBancoBS2::ConverteCodigoParaOcorrencia(int Codigo) {
  const TCodigoOcorrencia* Linha = ProcuraCodigoOcorrencia({OcorrenciasBS2}, Codigo);
  return Linha ? Linha->Tipo : toTipoOcorrenciaNenhum;
}

// Through the code the reader gives the kind: a write-off read from code 09
// is not described as the code "02" that ConverteOcorrenciaParaCodigo gives it.
std::string TVEZuBancoBS2::DescreveTipoOcorrencia(TVEZuTipoOcorrencia Tipo) {
  const TCodigoOcorrencia* Linha = ProcuraTipoOcorrencia({OcorrenciasBS2}, Tipo);
  return Linha ? Linha->Descricao : std::string();
}

std::string TVEZuBancoBS2::ConverteOcorrenciaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  return CodigoOcorrenciaItau(c400, Tipo);
}

std::string TVEZuBancoBS2::DescreveMotivoRejeicao(TVEZuTipoOcorrencia Tipo, int CodigoMotivo) {
  // Of Itaú's motives of a confirmed entry BS2 lists the first only.
  if (Tipo == toRetornoRegistroConfirmado && CodigoMotivo != 1) Tipo = toTipoOcorrenciaNenhum;
  return DescreveMotivoItau(Tipo, CodigoMotivo);
}

TVEZuTipoOcorrencia TVEZuBancoBS2::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  // Itaú's commands but 49 and 71.
  if (Codigo == 49 || Codigo == 71) return toRemessaRegistrar;
  return OcorrenciaRemessaItau(Codigo);
}
