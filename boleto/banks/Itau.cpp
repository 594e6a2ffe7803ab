#include "boleto/banks/Itau.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/FuncoesTitulo.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace {

bool ContemItau(std::initializer_list<std::string_view> Lista, std::string_view Valor) {
  return std::find(Lista.begin(), Lista.end(), Valor) != Lista.end();
}

std::string DataItau(TDateTime Valor, const char* Mascara) {
  return FormatDateTime(Mascara, Valor);
}

// Carteiras whose DAC weighs only the carteira and the nosso número.
bool DacSemAgenciaConta(std::string_view Carteira) {
  return ContemItau({"116", "117", "119", "134", "135", "136", "104", "147", "105", "112", "212",
                     "166", "113", "126", "131", "145", "150", "168"},
                    Carteira);
}

// Carteiras written as records 6-1 and 6-2.
bool CarteiraComMensagem(std::string_view Carteira) {
  return ContemItau({"102", "103", "107", "172", "173", "196"}, Carteira);
}

// Carteira, nosso número, DAC, agency, account, account digit and "000".
std::string CampoLivreItau(TVEZuBancoClass& Banco, const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Titulo.VEZuBoleto.Cedente;
  return Titulo.Carteira() + NossoNumero8(Titulo) + Banco.CalculaDigitoNossoNumero(Titulo) +
         SoDigitos(C.Agencia()) + SoDigitos(C.Conta()) + SoDigitos(C.ContaDigito) + "000";
}

struct TEspecieItau {
  std::string_view Especie;
  std::string_view Codigo;
};

constexpr TEspecieItau EspeciesCnab240Itau[] = {
    {"DM", "01"},  {"NP", "02"},  {"NS", "03"},  {"ME", "04"},  {"RC", "05"},
    {"CTR", "06"}, {"CSG", "07"}, {"DS", "08"},  {"LC", "09"},  {"ND", "13"},
    {"DD", "15"},  {"EC", "16"},  {"CPS", "17"}, {"BDP", "18"},
};

constexpr TEspecieItau EspeciesCnab400Itau[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"ME", "04"}, {"RC", "05"},
    {"CT", "06"}, {"CS", "07"}, {"DS", "08"}, {"LC", "09"}, {"ND", "13"},
    {"DD", "15"}, {"EC", "16"}, {"PS", "17"},
};

// Remittance commands; a kind without a row, or "01" in its layout, is "01".
struct TComandoRemessaItau {
  TVEZuTipoOcorrencia Tipo;
  std::string_view Cnab240;
  std::string_view Cnab400;
};

constexpr TComandoRemessaItau ComandosItau[] = {
    // The command of most titles, first.
    {toRemessaRegistrar, "01", "01"},
    {toRemessaBaixar, "02", "02"},
    {toRemessaConcederAbatimento, "04", "04"},
    {toRemessaCancelarAbatimento, "05", "05"},
    {toRemessaAlterarVencimento, "06", "06"},
    {toRemessaSustarProtesto, "18", "18"},
    {toRemessaCancelarInstrucaoProtesto, "10", "01"},
    {toRemessaProtestar, "01", "09"},
    {toRemessaAlterarSeuNumero, "01", "08"},
    {toRemessaAlterarUsoEmpresa, "01", "07"},
    {toRemessaNaoProtestar, "01", "10"},
    {toRemessaProtestoFinsFalimentares, "01", "11"},
    {toRemessaBaixaPorPagtoDiretoCedente, "01", "34"},
    {toRemessaCancelarInstrucao, "01", "35"},
    {toRemessaAlterarVencSustarProtesto, "01", "37"},
    {toRemessaCedenteDiscordaSacado, "01", "38"},
    {toRemessaCedenteSolicitaDispensaJuros, "01", "47"},
    {toRemessaOutrasAlteracoes, "01", "31"},
    {toRemessaBoletoHibrido, "01", "71"},
};

// The kind's command code in the layout.
std::string_view ComandoRemessaItau(TVEZuTipoOcorrencia Tipo, TVEZuLayoutRemessa Layout) {
  for (const TComandoRemessaItau& Comando : ComandosItau)
    if (Comando.Tipo == Tipo) return Layout == c240 ? Comando.Cnab240 : Comando.Cnab400;
  return "01";
}

// The document kind's code in the layout: "99" for a kind without a row.
std::string_view EspecieItau(const std::string& EspecieDoc, TVEZuLayoutRemessa Layout) {
  if (Layout == c240) {
    for (const TEspecieItau& E : EspeciesCnab240Itau)
      if (Utf8::IguaisSemCaixa(EspecieDoc, E.Especie)) return E.Codigo;
    return "99";
  }
  const std::string_view Especie = Utf8::ParteAparada(EspecieDoc);
  for (const TEspecieItau& E : EspeciesCnab400Itau)
    if (Especie == E.Especie) return E.Codigo;
  return "99";
}

// Command codes read back, the same in both layouts; another code is toRemessaRegistrar.
constexpr struct {
  int Codigo;
  TVEZuTipoOcorrencia Tipo;
} ComandosPorCodigoItau[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarUsoEmpresa},
    {8, toRemessaAlterarSeuNumero},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtesto},
    {11, toRemessaProtestoFinsFalimentares},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {30, toRemessaExcluirSacadorAvalista},
    {31, toRemessaOutrasAlteracoes},
    {34, toRemessaBaixaPorPagtoDiretoCedente},
    {35, toRemessaCancelarInstrucao},
    {37, toRemessaAlterarVencimentoSustarProtesto},
    {38, toRemessaCedenteDiscordaSacado},
    {47, toRemessaCedenteSolicitaDispensaJuros},
    {49, toRemessaAlterarOutrosDados},
    {71, toRemessaBoletoHibrido},
};

constexpr LayoutBanco FamiliaItau{
    .Numero = 341,
    .Digito = 7,
    .Nome = "BANCO ITAU SA",
    .TamanhoAgencia = 4,
    .TamanhoCarteira = 3,
    .TamanhoConta = 5,
    .TamanhoMaximoNossoNum = 8,
    .TamanhoNumeroDocumento = 10,
    .CodigosMoraAceitos = "1235",
    .LayoutVersaoArquivo = 40,
    .LayoutVersaoLote = 30,
    .ModuloMultiplicadorInicial = 1,
    .ModuloMultiplicadorFinal = 2,
    .ModuloMultiplicadorAtual = 2,
    .DensidadeGravacao = "0",
    .MontaCampoLivre = CampoLivreItau,
    .Cria = CriaLayout<TVEZuBancoItau>,
};

constexpr LayoutBanco SofisaItau() {
  LayoutBanco Layout = FamiliaItau;
  Layout.Nome = "BANCO SOFISA SA";
  Layout.NumeroCorrespondente = 637;
  Layout.Cria = CriaLayout<TVEZuBancoSofisaItau>;
  return Layout;
}

}  // namespace

constinit const LayoutBanco LayoutItau = FamiliaItau;
constinit const LayoutBanco LayoutSofisaItau = SofisaItau();

TVEZuTitulo& TVEZuBancoItau::TituloDoComponente(const TVEZuTitulo& Titulo) {
  return const_cast<TVEZuTitulo&>(Titulo);
}

std::string TVEZuBancoItau::MontaTextoDigitoNossoNumero(const TVEZuTitulo& Titulo) {
  VEZuCalcDigito.Formula = fcModulo10;
  const std::string Base = Titulo.Carteira() + NossoNumero8(Titulo);
  if (DacSemAgenciaConta(Titulo.Carteira())) return Base;
  return Cedente().Agencia() + Cedente().Conta() + Base;
}

std::string TVEZuBancoItau::PegaNossoNumeroImpresso(const TVEZuTitulo& Titulo) {
  const std::string Numero = Titulo.Carteira() + NossoNumero8(Titulo);
  const std::string ComBarra = Trecho(Numero, 1, 3) + "/" + Trecho(Numero, 4, Numero.size());
  return Trecho(ComBarra, 1, 12) + "-" + Trecho(ComBarra, 13, ComBarra.size()) +
         CalculaDigitoNossoNumero(Titulo);
}

std::string TVEZuBancoItau::PegaAgenciaContaImpressa(const TVEZuTitulo&) {
  const TVEZuCedente& C = Cedente();
  return C.Agencia() + "/" + C.Conta() + "-" + C.ContaDigito;
}

std::string TVEZuBancoItau::PegaCodigoEspecieDoc(const TVEZuTitulo& Titulo) {
  return std::string(EspecieItau(Titulo.EspecieDoc, Boleto().LayoutRemessa));
}

std::string TVEZuBancoItau::PegaTipoInscricaoSacado(const TVEZuTitulo& Titulo) {
  return CodigoPessoa(Titulo.Sacado.Pessoa);
}

std::string TVEZuBancoItau::PegaCodigoInscricaoEmpresa(const TVEZuTitulo& Titulo) {
  return CodigoInscricaoEmpresa(Titulo);
}

const char* TVEZuBancoItau::CodigoInscricaoEmpresa(const TVEZuTitulo& Titulo) {
  const std::string& Avalista = Titulo.Sacado.SacadoAvalista.CNPJCPF;
  const auto Digitos = std::count_if(Avalista.begin(), Avalista.end(), [](char C) { return C >= '0' && C <= '9'; });
  if (Boleto().LayoutRemessa == c400 && Digitos > 0) {
    if (Digitos == 11) return "3";
    if (Digitos == 14) return "4";
    return "9";
  }
  return CodigoPessoa(Cedente().TipoInscricao);
}

const TVEZuBancoItau::TDigitosBeneficiario& TVEZuBancoItau::DigitosBeneficiario() {
  const TVEZuCedente& C = Cedente();
  TDigitosBeneficiario& Digitos = FDigitosBeneficiario;
  if (Digitos.Versao != C.VersaoIdentificacao()) {
    Digitos.Documento = SoDigitos(C.CNPJCPF());
    Digitos.Agencia = SoDigitos(C.Agencia());
    Digitos.Conta = SoDigitos(C.Conta());
    Digitos.Versao = C.VersaoIdentificacao();
  }
  return Digitos;
}

void TVEZuBancoItau::AtribuiDadosProtesto(const TVEZuTitulo& Titulo) {
  const TVEZuCodigoProtestoNegativacao Codigo = Titulo.CodigoProtestoNegativacao;
  if (Codigo == cpnNegativar) {
    DataProtestoNegativacao = Titulo.DataNegativacao;
    DiasProtestoNegativacao = std::to_string(Titulo.DiasDeNegativacao);
  } else if (Codigo == cpnNaoProtestar || Codigo == cpnNegativarSemProtesto) {
    DataProtestoNegativacao = 0;
    DiasProtestoNegativacao = "0";
  } else {
    DataProtestoNegativacao = Titulo.DataProtesto;
    // Read only with a date (PrazoProtesto).
    if (DataProtestoNegativacao != 0) DiasProtestoNegativacao = std::to_string(Titulo.DiasDeProtesto);
  }
}

std::string_view TVEZuBancoItau::PrazoProtesto(const TVEZuTitulo& Titulo) const {
  if (DataProtestoNegativacao != 0 && DataProtestoNegativacao > Titulo.Vencimento()) return DiasProtestoNegativacao;
  return "00";
}

std::string TVEZuBancoItau::MontaInstrucoes400(const TVEZuTitulo& Titulo) {
  const TDateTime Vencimento = Titulo.Vencimento();
  std::string Codigo;
  if (Titulo.DataProtesto > 0 && Titulo.DataProtesto > Vencimento) {
    if (Titulo.TipoDiasProtesto == tcdCorridos) Codigo = "81";
    if (Titulo.TipoDiasProtesto == tcdUteis) Codigo = "82";
  } else if (Titulo.DataNegativacao > 0 && Titulo.DataNegativacao > Vencimento) {
    Codigo = "66";
  }
  if (!Codigo.empty() && PreencheEsquerda(Utf8::Apara(Titulo.Instrucao1), 2) == "00")
    TituloDoComponente(Titulo).Instrucao1 = Codigo;
  return Codigo;
}

void TVEZuBancoItau::ValidaDigitoAgencia() {}

int TVEZuBancoItau::PegaPosicaoNossoNumeroRetorno() {
  return Boleto().LayoutRemessa == c240 ? 41 : 63;
}

int TVEZuBancoItau::PegaPosicaoCarteiraRetorno() {
  return Boleto().LayoutRemessa == c240 ? 38 : 83;
}

TVEZuTipoOcorrencia OcorrenciaRemessaItau(int Codigo) {
  for (const auto& Comando : ComandosPorCodigoItau)
    if (Comando.Codigo == Codigo) return Comando.Tipo;
  return toRemessaRegistrar;
}

TVEZuTipoOcorrencia TVEZuBancoItau::ConverteCodigoParaOcorrenciaRemessa(int Codigo) {
  return OcorrenciaRemessaItau(Codigo);
}

std::string TVEZuBancoItau::ConverteOcorrenciaRemessaParaCodigo(TVEZuTipoOcorrencia Tipo) {
  return std::string(ComandoRemessaItau(Tipo, Boleto().LayoutRemessa));
}

// CNAB 400.

void TVEZuBancoItau::EscreveCabecalhoRemessa400(int, TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(400, InicioCabecalho400(), {
      {27, 4, Digitos, C.Agencia()},
      {31, 2, Alfa, "00"},
      {33, 5, Numerico, C.Conta()},
      {38, 1, Numerico, C.ContaDigito},
      {39, 8, Alfa},
      {47, 30, Alfa, C.Nome},
      {77, 3, Inteiro, Numero},
      {80, 15, Alfa, Nome},
      {95, 6, Data, Boleto().Relogio()},
      {101, 294, Alfa},
      {395, 6, Inteiro, 1},
  });
}

void TVEZuBancoItau::AcrescentaRegistro1(const TVEZuTitulo& Titulo, size_t Quantidade,
                                        TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TDigitosBeneficiario& Beneficiario = DigitosBeneficiario();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const std::string_view Inscricao = CodigoInscricaoEmpresa(Titulo);
  const std::string_view Documento =
      Inscricao == "3" || Inscricao == "4" ? Sacado.SacadoAvalista.CNPJCPF : Beneficiario.Documento;
  // The dates of mora and discount as FormataDataMora and FormataDataDesconto give them.
  const bool ComMora = Titulo.ValorMoraJuros > Currency(0) && Definida(Titulo.DataMoraJuros);
  const bool ComDesconto = Titulo.ValorDesconto > Currency(0) && Definida(Titulo.DataDesconto);
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas<400>(std::tuple{
      CampoCnab<1, 1, Alfa>("1"),
      CampoCnab<2, 2, Numerico>(Inscricao),
      CampoCnab<4, 14, Digitos>(Documento),
      CampoCnab<18, 4, Digitos>(Beneficiario.Agencia),
      CampoCnab<22, 2, Alfa>("00"),
      CampoCnab<24, 5, Digitos>(Beneficiario.Conta),
      CampoCnab<29, 1, Alfa>(C.ContaDigito),
      CampoCnab<30, 4, Alfa>(),
      CampoCnab<34, 4, Alfa>("0000"),
      CampoCnab<38, 25, Alfa>(Titulo.SeuNumero),
      CampoCnab<63, 8, Numerico>(Titulo.NossoNumero()),
      CampoCnab<71, 13, Inteiro>(0),
      CampoCnab<84, 3, Numerico, U' '>(Titulo.Carteira()),
      CampoCnab<87, 21, Alfa>(),
      CampoCnab<108, 1, Alfa>("I"),
      CampoCnab<109, 2, Alfa>(ComandoRemessaItau(Titulo.Ocorrencia.Tipo, c400)),
      CampoCnab<111, 10, Alfa>(Titulo.NumeroDocumento),
      CampoCnab<121, 6, Data>(Titulo.Vencimento()),
      CampoCnab<127, 13, Valor>(Titulo.ValorDocumento()),
      CampoCnab<140, 3, Inteiro>(Numero),
      CampoCnab<143, 5, Inteiro>(0),
      CampoCnab<148, 2, Numerico>(EspecieItau(Titulo.EspecieDoc, c400)),
      CampoCnab<150, 1, Alfa>(Aceite(Titulo)),
      CampoCnab<151, 6, Data>(Titulo.DataDocumento),
      CampoCnab<157, 2, Numerico>(Utf8::ParteAparada(Titulo.Instrucao1)),
      CampoCnab<159, 2, Numerico>(Utf8::ParteAparada(Titulo.Instrucao2)),
      CampoCnab<161, 13, Valor>(Titulo.ValorMoraJuros),
      CampoCnab<174, 6, Alfa>(ComDesconto ? std::string_view(Data6(Titulo.DataDesconto)) : "000000"),
      CampoCnab<180, 13, Valor>(Titulo.ValorDesconto > Currency(0) ? Titulo.ValorDesconto : Currency()),
      CampoCnab<193, 13, Valor>(Titulo.ValorIOF),
      CampoCnab<206, 13, Valor>(Titulo.ValorAbatimento),
      CampoCnab<219, 2, Numerico>(CodigoPessoa(Sacado.Pessoa)),
      CampoCnab<221, 14, Digitos>(Sacado.CNPJCPF),
      CampoCnab<235, 30, Alfa>(Sacado.NomeSacado),
      CampoCnab<265, 10, Alfa>(),
      CampoCnab<275, 40, Juntos>({&Sacado.Logradouro, &Sacado.Numero, &Sacado.Complemento}),
      CampoCnab<315, 12, Alfa>(Sacado.Bairro),
      CampoCnab<327, 8, Digitos>(Sacado.CEP),
      CampoCnab<335, 15, Alfa>(Sacado.Cidade),
      CampoCnab<350, 2, Alfa>(Sacado.UF),
      CampoCnab<352, 30, Alfa>(Sacado.SacadoAvalista.NomeAvalista),
      CampoCnab<382, 4, Alfa>(),
      CampoCnab<386, 6, Alfa>(ComMora ? std::string_view(Data6(Titulo.DataMoraJuros)) : "000000"),
      CampoCnab<392, 2, Numerico>(PrazoProtesto(Titulo)),
      CampoCnab<394, 1, Alfa>(),
      CampoCnab<395, 6, Inteiro>(Quantidade + 1),
  });
}

void TVEZuBancoItau::AcrescentaRegistro2(const TVEZuTitulo& Titulo, size_t Quantidade,
                                        TVEZuRemessa Remessa) {
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(400, {
      {1, 1, Alfa, "2"},
      {2, 1, Alfa, Titulo.MultaValorFixo ? "1" : "2"},
      {3, 8, Alfa, Titulo.DataMulta > 0 ? DataItau(Titulo.DataMulta, "ddmmyyyy") : Zeros(8)},
      {11, 13, Valor, Titulo.PercentualMulta},
      {24, 371, Alfa},
      {395, 6, Inteiro, Quantidade + 2},
  });
}

void TVEZuBancoItau::AcrescentaRegistro5(const TVEZuTitulo& Titulo, size_t Sequencia,
                                        TVEZuRemessa Remessa) {
  const TVEZuSacadoAvalista& Avalista = Titulo.Sacado.SacadoAvalista;
  // A discount of no amount is blanks.
  const bool Desconto2 = Titulo.ValorDesconto2 > Currency(0);
  const bool Desconto3 = Titulo.ValorDesconto3 > Currency(0);
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(
      400, {
               {1, 1, Alfa, "5"},
               {2, 120, Alfa, Titulo.Sacado.Email},
               {122, 2, Numerico, PegaTipoInscricaoAvalista(Titulo)},
               {124, 14, Digitos, Avalista.CNPJCPF},
               {138, 40, Juntos, {&Avalista.Logradouro, &Avalista.Numero, &Avalista.Complemento}},
               {178, 12, Alfa, Avalista.Bairro},
               {190, 8, Digitos, Avalista.CEP},
               {198, 15, Alfa, Avalista.Cidade},
               {213, 2, Alfa, Avalista.UF},
               {215, 139, Alfa},
               {354, 6, Alfa, Desconto2 ? DataItau(Titulo.DataDesconto2, "ddmmyy") : ""},
               {360, 13, Alfa, Desconto2 ? ValorEmCentavos(Titulo.ValorDesconto2, 13) : ""},
               {373, 6, Alfa, Desconto3 ? DataItau(Titulo.DataDesconto3, "ddmmyy") : ""},
               {379, 13, Alfa, Desconto3 ? ValorEmCentavos(Titulo.ValorDesconto3, 13) : ""},
               {392, 3, Alfa},
               {395, 6, Inteiro, Sequencia},
           });
}

void TVEZuBancoItau::AcrescentaRegistro61(const TVEZuTitulo& Titulo, size_t Quantidade,
                                        TVEZuRemessa Remessa) {
  const TVEZuCedente& C = Cedente();
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const std::string Impresso = PegaNossoNumeroImpresso(Titulo);
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(400, {
                                           {1, 2, Alfa, "61"},
                                           {3, 4, Digitos, C.Agencia()},
                                           {7, 2, Alfa, "00"},
                                           {9, 5, Digitos, C.Conta()},
                                           {14, 1, Alfa, C.ContaDigito},
                                           {15, 3, Numerico, Titulo.Carteira(), U' '},
                                           {18, 8, Numerico, Titulo.NossoNumero()},
                                           {26, 1, Alfa, Utf8::Copia(Impresso, Utf8::Tamanho(Impresso) - 1, 1)},
                                           {27, 1, Alfa, "0"},
                                           {28, 4, Alfa, "R$"},
                                           {32, 13, Valor, Titulo.ValorDocumento()},
                                           {45, 10, Alfa, Titulo.SeuNumero},
                                           {55, 6, Data, Titulo.Vencimento()},
                                           {61, 2, Numerico, PegaCodigoEspecieDoc(Titulo)},
                                           {63, 1, Alfa, PegaAceiteAN(Titulo)},
                                           {64, 6, Data, Titulo.DataDocumento},
                                           {70, 2, Numerico, PegaTipoInscricaoSacado(Titulo)},
                                           {72, 15, Digitos, Sacado.CNPJCPF},
                                           {87, 30, Alfa, Sacado.NomeSacado},
                                           {117, 9, Alfa},
                                           {126, 40, Juntos, {&Sacado.Logradouro, &Sacado.Numero, &Sacado.Complemento}},
                                           {166, 12, Alfa, Sacado.Bairro},
                                           {178, 8, Digitos, Sacado.CEP},
                                           {186, 15, Alfa, Sacado.Cidade},
                                           {201, 2, Alfa, Sacado.UF},
                                           {203, 30, Alfa, Sacado.SacadoAvalista.NomeAvalista},
                                           {233, 4, Alfa},
                                           {237, 55, Alfa, RetiraAcentos(Titulo.LocalPagamento)},
                                           {292, 55, Alfa},
                                           {347, 2, Alfa, "01"},
                                           // The guarantor's digits: a formatted number would lose its last digits.
                                           {349, 15, Alfa, SoDigitos(Sacado.SacadoAvalista.CNPJCPF), U'0'},
                                           {364, 31, Alfa},
                                           {395, 6, Inteiro, Quantidade + 1},
                                       });
}

std::string TVEZuBancoItau::MontaRegistroMensagem400(const TVEZuTitulo& Titulo, int Sequencia) {
  const std::vector<std::string>& Mensagem = Titulo.Mensagem;
  if (Mensagem.empty()) return {};
  const auto Linha = [&Mensagem](size_t Indice) {
    return Indice < Mensagem.size() ? std::string_view(Mensagem[Indice]) : std::string_view();
  };
  using enum TFormatoCnab;
  return MontaRegistroCnab(400, {
      {1, 2, Alfa, "62"},
      {3, 69, Alfa, Linha(0)},
      {72, 69, Alfa, Linha(1)},
      {141, 69, Alfa, Linha(2)},
      {210, 69, Alfa, Linha(3)},
      {279, 69, Alfa, Linha(4)},
      {348, 47, Alfa},
      {395, 6, Inteiro, Sequencia + 1},
  });
}

void TVEZuBancoItau::AcrescentaRegistroPix(const TVEZuTitulo& Titulo, size_t Quantidade,
                                        TVEZuRemessa Remessa) {
  using enum TFormatoCnab;
  Remessa.AcrescentaCamposLatinas(400, {
      {1, 1, Alfa, "3"},
      {2, 77, Alfa, Cedente().PIX.Chave},
      {79, 64, Alfa, TituloDoComponente(Titulo).PegaQrCodePix().TxId()},
      {143, 252, Alfa},
      {395, 6, Inteiro, Quantidade + 1},
  });
}

void TVEZuBancoItau::MontaDetalheRemessa400(const TVEZuTitulo& Titulo,
                                            TVEZuRemessa Remessa) {
  Titulo.AntecipaLeituraDaRemessa();
  const size_t Quantidade = Remessa.size();
  MontaInstrucoes400(Titulo);
  AtribuiDadosProtesto(Titulo);
  if (CarteiraComMensagem(Utf8::ParteAparada(Titulo.Carteira()))) {
    AcrescentaRegistro61(Titulo, Quantidade, Remessa);
    const std::string Mensagem = MontaRegistroMensagem400(Titulo, static_cast<int>(Remessa.size()));
    if (!Mensagem.empty()) Remessa.AcrescentaMaiusculasLatinas(Mensagem);
  } else {
    AcrescentaRegistro1(Titulo, Quantidade, Remessa);
    const bool Multa = Titulo.PercentualMulta > Currency(0);
    if (Multa) AcrescentaRegistro2(Titulo, Quantidade, Remessa);
    if (!Titulo.Sacado.Email.empty() || !Titulo.Sacado.SacadoAvalista.CNPJCPF.empty())
      AcrescentaRegistro5(Titulo, Quantidade + (Multa ? 3 : 2), Remessa);
  }
  if (!Cedente().PIX.Chave.empty())
    AcrescentaRegistroPix(Titulo, Remessa.size(), Remessa);
}

// CNAB 240.

std::string TVEZuBancoItau::FormataConvenio(int Largura) { return Brancos(Largura); }

std::string TVEZuBancoItau::FormataDigitoAgencia() { return " "; }

std::string TVEZuBancoItau::FormataDigitoConta() { return " "; }

std::string TVEZuBancoItau::FormataDigitoAgenciaConta() {
  return PreencheEsquerda(Cedente().ContaDigito, 1);
}

std::string TVEZuBancoItau::MontaFinalCabecalho240() { return Brancos(54) + "000" + Brancos(12); }

std::array<TCampoCnab, 7> TVEZuBancoItau::MontaInicioSegmento(const char* Segmento) {
  return InicioSegmento240(Numero, QtdRegistrosLote, Segmento, CodigoOcorrenciaRemessa);
}

std::string TVEZuBancoItau::MontaSegmentoP(const TVEZuTitulo& Titulo) {
  const TVEZuCedente& C = Cedente();
  const TDateTime Vencimento = Titulo.Vencimento();
  const bool Baixa = Titulo.DataBaixa != 0 && Titulo.DataBaixa > Vencimento;
  using enum TFormatoCnab;
  return MontaRegistroCnab(240, MontaInicioSegmento("P"),
                           {
                               {18, 1, Alfa, "0"},
                               {19, 4, Digitos, C.Agencia()},
                               {23, 1, Alfa},
                               {24, 7, Alfa, "0000000"},
                               {31, 5, Digitos, C.Conta()},
                               {36, 1, Alfa},
                               {37, 1, Alfa, C.ContaDigito},
                               {38, 3, Numerico, Titulo.Carteira(), U' '},
                               {41, 8, Numerico, Titulo.NossoNumero()},
                               {49, 1, Alfa, CalculaDigitoNossoNumero(Titulo)},
                               {50, 8, Alfa},
                               {58, 5, Alfa, "00000"},
                               {63, 10, Alfa, Titulo.NumeroDocumento},
                               {73, 5, Alfa},
                               {78, 8, Alfa, DataItau(Vencimento, "ddmmyyyy")},
                               {86, 15, Valor, Titulo.ValorDocumento()},
                               {101, 5, Alfa, "00000"},
                               {106, 1, Alfa, "0"},
                               {107, 2, Alfa, PegaCodigoEspecieDoc(Titulo)},
                               {109, 1, Alfa, PegaAceiteAN(Titulo)},
                               {110, 8, Alfa, DataItau(Titulo.DataDocumento, "ddmmyyyy")},
                               {118, 1, Alfa, "0"},
                               {119, 8, Alfa, FormataDataMora(Titulo, "ddmmyyyy")},
                               {127, 15, Alfa, ValorPositivo(Titulo.ValorMoraJuros, 15)},
                               {142, 1, Alfa, "0"},
                               {143, 8, Alfa, FormataDataDesconto(Titulo, "ddmmyyyy")},
                               {151, 15, Alfa, ValorPositivo(Titulo.ValorDesconto, 15)},
                               {166, 15, Valor, Titulo.ValorIOF},
                               {181, 15, Valor, Titulo.ValorAbatimento},
                               {196, 25, Alfa, Titulo.SeuNumero},
                               {221, 1, Alfa, PegaCodigoProtestoNegativacao(Titulo)},
                               {222, 2, Numerico, PrazoProtesto(Titulo)},
                               {224, 1, Alfa, Baixa ? "1" : "0"},
                               {225, 2, Alfa, Baixa ? ZerosEsquerda(DiasEntre(Vencimento, Titulo.DataBaixa), 2) : "00"},
                               {227, 13, Inteiro, 0},
                               {240, 1, Alfa},
                           });
}

std::string TVEZuBancoItau::MontaSegmentoQ(const TVEZuTitulo& Titulo) {
  const TVEZuSacado& Sacado = Titulo.Sacado;
  const TVEZuSacadoAvalista& Avalista = Sacado.SacadoAvalista;
  // CEP and guarantor's number as digits: a hyphen or a mask would cut them.
  using enum TFormatoCnab;
  return MontaRegistroCnab(240, MontaInicioSegmento("Q"),
                           {
                               {18, 1, Alfa, PegaTipoInscricaoSacado(Titulo)},
                               {19, 15, Digitos, Sacado.CNPJCPF},
                               {34, 30, Alfa, Sacado.NomeSacado},
                               {64, 10, Alfa},
                               {74, 40, Juntos, {&Sacado.Logradouro, &Sacado.Numero, &Sacado.Complemento}},
                               {114, 15, Alfa, Sacado.Bairro},
                               {129, 8, Digitos, Sacado.CEP},
                               {137, 15, Alfa, Sacado.Cidade},
                               {152, 2, Alfa, Sacado.UF},
                               {154, 1, Alfa, PegaTipoInscricaoAvalista(Titulo)},
                               {155, 15, Digitos, Avalista.CNPJCPF},
                               {170, 30, Alfa, Avalista.NomeAvalista},
                               {200, 10, Alfa},
                               {210, 3, Alfa, "000"},
                               {213, 28, Alfa},
                           });
}

std::string TVEZuBancoItau::MontaSegmentoR(const TVEZuTitulo& Titulo) {
  const auto DataDesconto = [](TDateTime Quando, Currency Valor) {
    return Valor > Currency(0) ? DataItau(Quando, "ddmmyyyy") : Zeros(8);
  };
  const bool Multa = Titulo.PercentualMulta > Currency(0);
  using enum TFormatoCnab;
  return MontaRegistroCnab(240, MontaInicioSegmento("R"), {
      {18, 1, Alfa, "0"},
      {19, 8, Alfa, DataDesconto(Titulo.DataDesconto2, Titulo.ValorDesconto2)},
      {27, 15, Valor, Titulo.ValorDesconto2},
      {42, 1, Alfa, "0"},
      {43, 8, Alfa, DataDesconto(Titulo.DataDesconto3, Titulo.ValorDesconto3)},
      {51, 15, Valor, Titulo.ValorDesconto3},
      {66, 1, Alfa, !Multa ? "0" : Titulo.MultaValorFixo ? "1" : "2"},
      {67, 8, Alfa,
       Multa && Titulo.DataMulta > 0 ? DataItau(Titulo.DataMulta, "ddmmyyyy") : Zeros(8)},
      {75, 15, Alfa, Multa ? Percentual(Titulo.PercentualMulta, 15) : Zeros(15)},
      {90, 110, Alfa},
      {200, 8, Inteiro, 0},
      {208, 8, Inteiro, 0},
      {216, 1, Alfa},
      {217, 12, Inteiro, 0},
      {229, 2, Alfa},
      {231, 1, Alfa, "0"},
      {232, 9, Alfa},
  });
}

std::string TVEZuBancoItau::MontaDetalheRemessa240(const TVEZuTitulo& Titulo) {
  ++QtdTitulosLote;
  ++QtdRegistrosLote;
  CodigoOcorrenciaRemessa = ConverteOcorrenciaRemessaParaCodigo(Titulo.Ocorrencia.Tipo);
  AtribuiDadosProtesto(Titulo);
  ValorTotalTitulos += Titulo.ValorDocumento();
  std::string Segmentos = MontaSegmentoP(Titulo);
  ++QtdRegistrosLote;
  Segmentos += "\r\n" + MontaSegmentoQ(Titulo);
  const bool ComandoComR = ContemItau({"01", "49", "31"}, CodigoOcorrenciaRemessa);
  if (ComandoComR && (Titulo.ValorDesconto2 > Currency(0) || Titulo.ValorDesconto3 > Currency(0) ||
                      Titulo.PercentualMulta > Currency(0))) {
    ++QtdRegistrosLote;
    Segmentos += "\r\n" + MontaSegmentoR(Titulo);
  }
  return Segmentos;
}
