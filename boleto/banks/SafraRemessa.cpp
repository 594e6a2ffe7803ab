#include <cmath>

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Safra.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

constexpr struct {
  TVEZuTipoOcorrencia Tipo;
  const char* Codigo;
} Comandos240Safra[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaConcederDesconto, "10"},
    {toRemessaCancelarDesconto, "11"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaAlterarControleParticipante, "07"},
    {toRemessaNaoProtestar, "98"},
    {toRemessaAlterarOutrosDados, "31"},
};

std::string Digito1(const std::string& Digito) {
  return Digito.empty() ? " " : PreencheDireita(Digito, 1);
}

// Agency and account with their digits, as both headers and segment P give them.
std::string AgenciaConta240(const TVEZuCedente& C) {
  return PreencheDireita(C.Agencia(), 5, U'0') + Digito1(C.AgenciaDigito) +
         PreencheEsquerda(C.Conta(), 12) + Digito1(C.ContaDigito);
}

std::string EspecieSafra240(const std::string& Especie) {
  constexpr struct {
    const char* Especie;
    const char* Codigo;
  } Codigos[] = {{"DM", "02"}, {"DS", "04"}, {"NP", "12"}, {"NR", "13"},
                 {"RC", "17"}, {"AP", "20"}, {"CH", "97"}, {"ND", "98"}};
  const std::string Aparada = Utf8::Apara(Especie);
  for (const auto& Linha : Codigos)
    if (Aparada == Linha.Especie || Aparada == Linha.Codigo) return Linha.Codigo;
  throw EVEZuException("Espécie de documento informada incorretamente!");
}

}  // namespace

std::string TVEZuBancoSafra::CodigoComando240(TVEZuTipoOcorrencia Tipo) {
  for (const auto& Comando : Comandos240Safra)
    if (Comando.Tipo == Tipo) return Comando.Codigo;
  return "01";
}

std::string TVEZuBancoSafra::EscreveCabecalhoRemessa240(int Numero) {
  QtdRegistrosLote = 0;
  QtdTitulosSimples = QtdTitulosVinculada = QtdTitulosCaucionada = QtdTitulosDescontada = 0;
  ValorTitulosSimples = ValorTitulosVinculada = ValorTitulosCaucionada =
      ValorTitulosDescontada = Currency(0);
  NumeroRemessa = Numero;
  const TVEZuCedente& C = Cedente();
  const TDateTime Agora = Boleto().Relogio();
  const std::string Banco = ZerosEsquerda(this->Numero, 3);
  const std::string Inscricao = C.TipoInscricao == pFisica ? "1" : "2";
  const std::string Documento = SoDigitos(C.CNPJCPF());
  const std::string Arquivo =
      Banco + "0000" + "0" + Brancos(9) + Inscricao + PreencheEsquerda(Documento, 14) +
      PreencheEsquerda(C.CodigoCedente, 20) + AgenciaConta240(C) + " " +
      PreencheDireita(C.Nome, 30) + PreencheDireita("BANCO SAFRA S/A", 30) + Brancos(10) + "1" +
      Data8(Agora) + FormatDateTime("hhnnss", Agora) + ZerosEsquerda(Numero, 6) +
      ZerosEsquerda(LayoutVersaoArquivo, 3) + "01600" + Brancos(69);
  const TDateTime Credito = Boleto().DataCreditoLanc;
  const std::string Lote =
      Banco + "0001" + "1" + "R" + "01" + Brancos(2) + ZerosEsquerda(LayoutVersaoLote, 3) + " " +
      Inscricao + PreencheEsquerda(Documento, 15) + PreencheEsquerda(C.CodigoCedente, 20) +
      AgenciaConta240(C) + " " + PreencheDireita(C.Nome, 30) + Brancos(80) +
      ZerosEsquerda(Numero, 8) + Data8(Agora) + (Credito > 0 ? Data8(Credito) : Zeros(8)) +
      Brancos(33);
  return Utf8::Maiusculas(Arquivo + "\r\n" + Lote);
}

std::string TVEZuBancoSafra::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Comando = CodigoComando240(Titulo.Ocorrencia.Tipo);
  const std::string Especie = EspecieSafra240(Titulo.EspecieDoc);

  struct {
    const char* Codigo;
    int* Quantidade;
    Currency* Valor;
  } const Caracteristicas[] = {
      {"1", &QtdTitulosSimples, &ValorTitulosSimples},
      {"5", &QtdTitulosVinculada, &ValorTitulosVinculada},
      {"3", &QtdTitulosCaucionada, &ValorTitulosCaucionada},
      {"4", &QtdTitulosDescontada, &ValorTitulosDescontada},
  };
  if (C.CaracTitulo > tcDescontada)
    throw EVEZuException(
        "O Banco Safra registra em CNAB 240 só títulos de cobrança simples, vinculada, "
        "caucionada ou descontada.");
  const auto& Caracteristica = Caracteristicas[C.CaracTitulo];
  ++*Caracteristica.Quantidade;
  *Caracteristica.Valor += Titulo.ValorDocumento();

  const bool Juros = Titulo.ValorMoraJuros > Currency(0);
  const std::string CodigoJuros = !Juros                         ? "3"
                                  : Titulo.CodigoMora().empty() ? "1"
                                                                 : Titulo.CodigoMora();
  const std::string DataJuros =
      Juros && Titulo.DataMoraJuros > 0 ? Data8(Titulo.DataMoraJuros) : Zeros(8);
  const std::string DataDesconto = Titulo.ValorDesconto > Currency(0) && Titulo.DataDesconto > 0
                                       ? Data8(Titulo.DataDesconto)
                                       : Zeros(8);
  std::string Protesto = "3", DiasProtesto = "00";
  if (Titulo.DataProtesto > 0 && Titulo.DiasDeProtesto > 0) {
    const std::string Instrucao = Titulo.Instrucao1;
    Protesto = Instrucao.size() == 1 && std::string("124589").find(Instrucao) != std::string::npos
                   ? Instrucao
               : Titulo.TipoDiasProtesto == tcdCorridos ? "1"
               : Titulo.TipoDiasProtesto == tcdUteis    ? "2"
                                                        : "0";
    DiasProtesto = ZerosEsquerda(Titulo.DiasDeProtesto, 2);
  }
  const std::string DiasBaixa =
      Titulo.DataBaixa > 0 ? ZerosEsquerda(DiasEntre(Titulo.Vencimento(), Titulo.DataBaixa), 3)
                           : "000";
  const std::string Numero20 = PreencheDireita(Titulo.NossoNumero(), 20);

  std::string Segmentos =
      Banco + "0001" + "3" + ZerosEsquerda(++QtdRegistrosLote, 5) + "P" + " " + Comando +
      AgenciaConta240(C) + " " + Numero20 + PreencheDireita(Titulo.Carteira(), 1) +
      (C.TipoCarteira == tctRegistrada ? "1" : "2") + (C.TipoDocumento == 2 ? "2" : "1") +
      Caracteristica.Codigo + "2" +
      PreencheDireita(Titulo.NumeroDocumento.empty() ? Titulo.NossoNumero()
                                                     : Titulo.NumeroDocumento,
                      15) +
      Data8(Titulo.Vencimento()) + ValorEmCentavos(Titulo.ValorDocumento(), 15) +
      PreencheDireita(C.Agencia(), 5, U'0') + " " + Especie +
      (Titulo.Aceite == acSim ? "A" : "N") + Data8(Titulo.DataDocumento) + CodigoJuros +
      DataJuros +
      (CodigoJuros == "2" ? FormataValorMoraJuros(Titulo, 15)
                          : ValorEmCentavos(Titulo.ValorMoraJuros, 15)) +
      PreencheDireita(PegaCodigoTipoDesconto(Titulo.TipoDesconto), 1) + DataDesconto +
      ValorEmCentavos(Titulo.ValorDesconto, 15) + ValorEmCentavos(Titulo.ValorIOF, 15) +
      ValorEmCentavos(Titulo.ValorAbatimento, 15) + PreencheDireita(Titulo.SeuNumero, 25) +
      Protesto + DiasProtesto + PreencheDireita(Utf8::Apara(Titulo.Instrucao2), 1) + DiasBaixa +
      "09" + Zeros(10) + " ";
  if (Comando != "01") return Segmentos;

  const std::string Cep = SoDigitos(Sacado.CEP);
  Segmentos +=
      "\r\n" + Banco + "0001" + "3" + ZerosEsquerda(++QtdRegistrosLote, 5) + "Q" + " " + Comando +
      CodigoPessoa(Sacado.Pessoa) + PreencheEsquerda(SoDigitos(Sacado.CNPJCPF), 15) +
      PreencheDireita(Utf8::Apara(Sacado.NomeSacado), 40) +
      PreencheDireita(Sacado.Logradouro + " " + Sacado.Numero + " " + Sacado.Complemento, 40) +
      PreencheDireita(Utf8::Apara(Sacado.Bairro), 15) + PreencheEsquerda(Trecho(Cep, 1, 5), 5) +
      PreencheEsquerda(Trecho(Cep, 6, 3), 3) + PreencheDireita(Utf8::Apara(Sacado.Cidade), 15) +
      PreencheDireita(Sacado.UF, 2) +
      (Avalista.CNPJCPF.empty() ? "0" : CodigoPessoa(Avalista.Pessoa)) +
      PreencheEsquerda(SoDigitos(Avalista.CNPJCPF), 15) +
      PreencheDireita(Avalista.NomeAvalista, 40) + Banco + Numero20 + Brancos(8);

  const bool Multa = Titulo.PercentualMulta > 0;
  Segmentos += "\r\n" + Banco + "0001" + "3" + ZerosEsquerda(++QtdRegistrosLote, 5) + "R" +
               " " + Comando + "0" + Zeros(8) + Zeros(15) + "0" + Zeros(8) + Zeros(15) +
               (!Multa ? "0" : Titulo.MultaValorFixo ? "1" : "2") +
               (Multa ? Data8(Titulo.DataMulta) : Zeros(8)) +
               ZerosEsquerda(Multa ? std::llround(Titulo.PercentualMulta * 100) : 0, 15) +
               Brancos(10) + MontaMensagemSegmentoR(Titulo) + Brancos(61);
  return Segmentos;
}

std::string TVEZuBancoSafra::MontaRodapeRemessa240(TVEZuRemessa) {
  const std::string Banco = ZerosEsquerda(Numero, 3);
  const std::string Lote =
      Banco + "0001" + "5" + Brancos(9) + ZerosEsquerda(QtdRegistrosLote + 2, 6) +
      ZerosEsquerda(QtdTitulosSimples, 6) + ValorEmCentavos(ValorTitulosSimples, 17) +
      ZerosEsquerda(QtdTitulosVinculada, 6) + ValorEmCentavos(ValorTitulosVinculada, 17) +
      ZerosEsquerda(QtdTitulosCaucionada, 6) + ValorEmCentavos(ValorTitulosCaucionada, 17) +
      ZerosEsquerda(QtdTitulosDescontada, 6) + ValorEmCentavos(ValorTitulosDescontada, 17) +
      Brancos(125);
  const std::string Arquivo = Banco + "9999" + "9" + Brancos(9) + "000001" +
                              ZerosEsquerda(QtdRegistrosLote + 4, 6) + "000000" + Brancos(205);
  return Lote + "\r\n" + Arquivo;
}
