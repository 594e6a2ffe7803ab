#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/banks/Credisis.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

std::string SequenciaCredisis400(int64_t Linhas) { return ZerosEsquerda(Linhas + 1, 6); }

std::string ComandoCredisis400(TVEZuTipoOcorrencia Tipo) {
  switch (Tipo) {
    case toRemessaBaixar: return "02";
    case toRemessaConcederAbatimento: return "04";
    case toRemessaCancelarAbatimento: return "05";
    case toRemessaCancelarDesconto: return "32";
    case toRemessaAlterarVencimento: return "06";
    case toRemessaProtestar: return "09";
    case toRemessaCancelarInstrucaoProtestoBaixa:
    case toRemessaCancelarInstrucaoProtesto: return "10";
    case toRemessaDispensarJuros: return "11";
    case toRemessaAlterarNomeEnderecoSacado: return "12";
    case toRemessaAlterarNumeroControle: return "08";
    case toRemessaOutrasOcorrencias: return "31";
    case toRemessaAlterarControleParticipante: return "07";
    case toRemessaAlterarModalidade: return "40";
    default: return "01";
  }
}

std::string EspecieCredisis400(const std::string& EspecieDoc) {
  constexpr struct {
    const char *Sigla, *Codigo;
  } Especies[] = {{"DMI", "03"}, {"DSI", "05"}, {"NP", "12"},
                  {"RC", "17"},  {"ME", "21"},  {"NF", "23"}};
  for (const auto& E : Especies)
    if (EspecieDoc == E.Sigla) return E.Codigo;
  return PreencheEsquerda(EspecieDoc, 2);
}

std::string Variacao(int Carteira, TVEZuCaracTitulo Carac) {
  if (Carteira != 11 && Carteira != 17) return Brancos(5);
  switch (Carac) {
    case tcVinculada: return "02VIN";
    case tcDescontada: return "04DSC";
    case tcVendor: return "08VDR";
    default: return Brancos(5);
  }
}

// The carteira's number; a carteira that is not one is refused.
int NumeroDaCarteira(const std::string& Carteira) {
  const std::optional<int64_t> Numero = InteiroDoTexto(Carteira);
  if (!Numero)
    throw EVEZuException("Carteira \"" + Carteira +
                         "\" inválida: a CrediSIS usa carteiras numéricas.");
  return static_cast<int>(*Numero);
}

// The taken-back value of TamanhoMaximoNossoNum, on every way out.
struct TRestauraTamanho {
  TVEZuBancoClass& Banco;
  int Tamanho;
  ~TRestauraTamanho() { Banco.TamanhoMaximoNossoNum = Tamanho; }
};

}  // namespace

void TVEZuBancoCredisis::EscreveCabecalhoRemessa400(int NumeroRemessa,
                                                  TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const std::string Convenio = Utf8::Apara(C.Convenio);
  const bool Longo = Utf8::Tamanho(Convenio) >= 7;
  Remessa.push_back(Utf8::Maiusculas(
      "01REMESSA01" + PreencheDireita("COBRANCA", 15) + Ultimos(C.Agencia(), 4) +
      PreencheDireita(C.AgenciaDigito, 1) + Ultimos(C.Conta(), 8) +
      PreencheDireita(C.ContaDigito, 1) + (Longo ? "000000" : PreencheEsquerda(Convenio, 6)) +
      PreencheDireita(C.Nome, 30) + ZerosEsquerda(Numero, 3) +
      PreencheDireita("097CENTRALCRED", 15) + Data6(Boleto().Relogio()) +
      ZerosEsquerda(NumeroRemessa, 7) +
      (Longo ? Brancos(22) + PreencheEsquerda(Convenio, 7) + Brancos(258) : Brancos(287)) +
      "000001"));
}

void TVEZuBancoCredisis::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                                TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& S = Titulo.Sacado;
  const std::string Convenio = Utf8::Apara(C.Convenio);
  const bool Longo = Utf8::Tamanho(Convenio) >= 7;
  const int Carteira = NumeroDaCarteira(Titulo.Carteira());
  std::string Nosso = Zeros(20), Digito = " ";
  const bool SemNumero =
      Carteira == 11 || Carteira == 31 || Carteira == 51 ||
      ((Carteira == 12 || Carteira == 15 || Carteira == 17) && C.ResponEmissao != tbCliEmite);
  if (!SemNumero) {
    Nosso = MontaNossoNumeroConvenio(Titulo);
    Digito = CalculaDigitoNossoNumero(Titulo);
  }

  const std::string Instrucao2 = PreencheEsquerda(Utf8::Apara(Titulo.Instrucao2), 2);
  const std::string Instrucao1 = Utf8::Apara(Titulo.Instrucao1);
  const TDateTime Vencimento = Titulo.Vencimento();
  std::string Instrucao = "07" + Instrucao2, DiasProtesto = Brancos(2);
  if (Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento) {
    const int Dias = DiasEntre(Vencimento, Titulo.DataProtesto);
    const std::string Codigo = Dias >= 3 && Dias <= 5 ? ZerosEsquerda(Dias, 2) : "06";
    if (Codigo == "06") DiasProtesto = ZerosEsquerda(Dias, 2);
    // Another instruction the title chose is written as it is.
    Instrucao =
        (Instrucao1.empty() || Instrucao1 == Codigo ? Codigo : PreencheEsquerda(Instrucao1, 2)) +
        Instrucao2;
  }
  std::string DataDesconto = "000000";
  if (Titulo.ValorDesconto != Currency())
    DataDesconto =
        Titulo.DataDesconto > EncodeDate(2000, 1, 1) ? Data6(Titulo.DataDesconto) : "777777";
  const std::string TipoSacado = S.Pessoa == pFisica ? "01" : S.Pessoa == pJuridica ? "02" : "00";
  const int64_t Linhas = static_cast<int64_t>(Remessa.size());

  const std::string Inicio =
      (Longo ? "7" : "1") + std::string(C.TipoInscricao == pFisica ? "01" : "02") +
      PreencheEsquerda(SoDigitos(C.CNPJCPF()), 14) + PreencheEsquerda(C.Agencia(), 4) +
      PreencheDireita(C.AgenciaDigito, 1) + Ultimos(C.Conta(), 8) +
      PreencheDireita(C.ContaDigito, 1) +
      (Longo ? PreencheEsquerda(Convenio, 7, U' ') + PreencheDireita(Titulo.SeuNumero, 25) +
                   PreencheEsquerda(Nosso, 17) + "0000" + Brancos(7) +
                   PreencheEsquerda(Utf8::Apara(C.Modalidade), 3) + Zeros(7)
             : PreencheEsquerda(Convenio, 6, U' ') + PreencheDireita(Titulo.SeuNumero, 25) +
                   PreencheEsquerda(Nosso, 11, U' ') + Digito + "0000" + Brancos(7) +
                   PreencheEsquerda(Utf8::Apara(C.Modalidade), 3) + Zeros(13));
  const std::string Detalhe =
      Inicio + Variacao(Carteira, C.CaracTitulo) + PreencheDireita(Titulo.Carteira(), 2) +
      ComandoCredisis400(Titulo.Ocorrencia.Tipo) + PreencheDireita(Titulo.NumeroDocumento, 10) +
      Data6(Vencimento) + ValorEmCentavos(Titulo.ValorDocumento(), 13) + "001" + "0000" + " " +
      EspecieCredisis400(Titulo.EspecieDoc) + (Titulo.Aceite == acSim ? "A" : "N") +
      Data6(Titulo.DataDocumento) + Instrucao + ValorEmCentavos(Titulo.ValorMoraJuros, 13) +
      DataDesconto + ValorEmCentavos(Titulo.ValorDesconto, 13) +
      ValorEmCentavos(Titulo.ValorIOF, 13) + ValorEmCentavos(Titulo.ValorAbatimento, 13) +
      TipoSacado + PreencheEsquerda(SoDigitos(S.CNPJCPF), 14) + PreencheDireita(S.NomeSacado, 37) +
      Brancos(3) +
      PreencheDireita(Utf8::Apara(S.Logradouro) + ", " + Utf8::Apara(S.Numero) + ", " +
                          Utf8::Apara(S.Complemento),
                      40) +
      PreencheDireita(Utf8::Apara(S.Bairro), 12) + PreencheEsquerda(SoDigitos(S.CEP), 8, U' ') +
      PreencheDireita(Utf8::Apara(S.Cidade), 15) + PreencheDireita(S.UF, 2) +
      PreencheDireita(Titulo.Mensagem.empty() ? std::string() : Titulo.Mensagem[0], 40) +
      DiasProtesto + " " + SequenciaCredisis400(Linhas);
  const bool ComMulta = Titulo.PercentualMulta > 0;
  using enum TFormatoCnab;
  const std::string Multa = MontaRegistroCnab(400, {
      {1, 1, Alfa, "5"},
      {2, 2, Alfa, "99"},
      {4, 1, Alfa, ComMulta ? "2" : "9"},
      {5, 6, Alfa, ComMulta ? Data6(Titulo.DataMoraJuros) : Zeros(6)},
      {11, 12, Inteiro, InteiroArredondado(Currency::DeReal(Titulo.PercentualMulta), 2)},
      {23, 372, Alfa},
      {395, 6, Inteiro, Linhas + 2},
  });
  Remessa.push_back(Utf8::Maiusculas(Detalhe));
  Remessa.push_back(Utf8::Maiusculas(Multa));
}

void TVEZuBancoCredisis::MontaRodapeRemessa400(TVEZuRemessa Remessa) {
  using enum TFormatoCnab;
  Remessa.push_back(MontaRegistroCnab(400, {
      {1, 1, Alfa, "9"},
      {2, 393, Alfa},
      {395, 6, Inteiro, Remessa.size() + 1},
  }));
}

void TVEZuBancoCredisis::LeRetorno400(const std::vector<std::string>& Linhas) {
  if (Utf8::Tamanho(Utf8::Apara(Cedente().Convenio)) < 7)
    LeRetorno400Convenio6(Linhas);
  else
    LeRetorno400Convenio7(Linhas);
}

void TVEZuBancoCredisis::LeRetorno400Convenio6(const std::vector<std::string>& Linhas) {
  LeRetorno400DoConvenio(Linhas, false);
}

void TVEZuBancoCredisis::LeRetorno400Convenio7(const std::vector<std::string>& Linhas) {
  LeRetorno400DoConvenio(Linhas, true);
}

void TVEZuBancoCredisis::LeRetorno400DoConvenio(const std::vector<std::string>& Linhas,
                                                bool Longo) {
  TComponenteBoleto& B = Boleto();
  TVEZuCedente& C = Cedente();
  const TRestauraTamanho Restaura{*this, TamanhoMaximoNossoNum};
  TamanhoMaximoNossoNum = Longo ? 20 : 11;
  const std::string Cabecalho = Linhas.empty() ? std::string() : Linhas[0];
  if (InteiroDoTexto(CampoDaLinha(Cabecalho, 77, 3)).value_or(-1) != 97)
    throw EVEZuException(B.NomeArqRetorno + "não é um arquivo de retorno do " + Nome);

  const std::string NomeCedente = CampoAparado(Cabecalho, 47, 30);
  const std::string Agencia = CampoAparado(Cabecalho, 27, 4);
  const std::string AgenciaDigito = CampoDaLinha(Cabecalho, 31, 1);
  const std::string Conta = CampoAparado(Cabecalho, 32, 8);
  const std::string ContaDigito = CampoDaLinha(Cabecalho, 40, 1);
  const std::string Convenio =
      Longo ? CampoDaLinha(Cabecalho, 150, 7) : CampoDaLinha(Cabecalho, 41, 6);
  B.NumeroArquivo = static_cast<int>(NumeroOuZero(CampoDaLinha(Cabecalho, 101, 7)));
  B.DataArquivo = DataDoTexto(CampoDaLinha(Cabecalho, 95, 6));
  ValidaDadosRetorno(Agencia, Conta, false, "");
  if (B.LeCedenteRetorno) {
    C.Nome = NomeCedente;
    C.AtribuiAgencia(Agencia);
    C.AgenciaDigito = AgenciaDigito;
    C.AtribuiConta(Conta);
    C.ContaDigito = ContaDigito;
    C.CodigoCedente = Convenio;
    C.Convenio = Convenio;
  }

  B.ListadeBoletos.Limpa();
  for (size_t Indice = 1; Indice + 1 < Linhas.size(); ++Indice) {
    const std::string& Linha = Linhas[Indice];
    if (!Linha.starts_with('1') && !(Longo && Linha.starts_with('7'))) continue;
    TVEZuTitulo& T = B.CriaTituloNaLista();
    T.SeuNumero = CampoDaLinha(Linha, Longo ? 39 : 38, 25);
    T.AtribuiNossoNumero(Longo ? CampoDaLinha(Linha, 71, 10) : CampoDaLinha(Linha, 63, 11));
    T.AtribuiCarteira(CampoDaLinha(Linha, 107, 2));
    const std::string TextoCodigo = CampoDaLinha(Linha, 109, 2);
    const int Codigo = static_cast<int>(NumeroOuZero(TextoCodigo));
    T.Ocorrencia.Tipo = ConverteCodigoParaOcorrencia(Codigo);
    T.DataOcorrencia = DataDoTexto(CampoDaLinha(Linha, 111, 6));
    T.NumeroDocumento = CampoDaLinha(Linha, 117, 10);
    T.AtribuiVencimento(DataDoTexto(CampoDaLinha(Linha, 147, 6)));
    T.AtribuiValorDocumento(ValorDoCampo(Linha, 153, 13));
    T.DataCredito = DataPreenchida(CampoDaLinha(Linha, 176, 6));
    T.ValorDespesaCobranca = ValorDoCampo(Linha, 182, 7);
    T.ValorOutrasDespesas = ValorDoCampo(Linha, 189, 13);
    T.ValorIOF = ValorDoCampo(Linha, 215, 13);
    T.ValorAbatimento = ValorDoCampo(Linha, 228, 13);
    T.ValorDesconto = ValorDoCampo(Linha, 241, 13);
    T.ValorRecebido = ValorDoCampo(Linha, 254, 13);
    T.ValorMoraJuros = ValorDoCampo(Linha, 267, 13);
    T.ValorOutrosCreditos = ValorDoCampo(Linha, 280, 13);
    if ((Codigo >= 5 && Codigo <= 8) || Codigo == 15 || Codigo == 46) {
      T.CodigoLiquidacao = Longo ? TextoCodigo : std::to_string(Codigo);
      T.DescricaoLiquidacao = DescreveTipoOcorrencia(T.Ocorrencia.Tipo);
    }
    if (Codigo >= 2 && Codigo <= 10) {
      const std::string Motivo = CampoDaLinha(Linha, Longo ? 87 : 81, 2);
      const std::optional<int64_t> Valor = InteiroDoTexto(Motivo);
      if (!Valor && !Longo)
        throw EConvertError("Linha " + std::to_string(Indice + 1) +
                            " do arquivo de retorno: motivo \"" + Motivo +
                            "\" não é um número válido.");
      T.MotivoRejeicaoComando.push_back(Motivo);
      T.DescricaoMotivoRejeicaoComando.push_back(
          DescreveMotivoRejeicao(T.Ocorrencia.Tipo, static_cast<int>(Valor.value_or(0))));
    }
  }
}
