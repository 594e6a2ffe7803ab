/*
 * Converts between the note object and Prescon's two formats, and turns the provider's error codes
 * into Portuguese texts. The writer collects customer, service, values and work address, derives a
 * few flags and dumps them as JSON into TextoSaida; ConfiguraParametros has to run before GeraXml,
 * because the activity code depends on the format it sets. The reader parses Arquivo into
 * Documento, copies section by section into the note, then drops the tree and builds the link. An
 * empty Arquivo or a document with no root throws, while a missing tag is read as an empty string
 * or zero.
 */
#include "nfse/providers/Prescon/PresconLayout.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include <nlohmann/json.hpp>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

// Texto is a whole message in Erros, but just a field name in CamposAusentes, which DescreveErro
// sets into a sentence. Both members point at string literals, so nothing here owns memory.
struct TErroPrescon {
  const char* Codigo;
  const char* Texto;
};

// The "Campo X não encontrado" codes by their field.
constexpr TErroPrescon CamposAusentes[] = {
    {"S001", "NumeroNota"},         {"S002", "NumeroNota"},
    {"S003", "DataEmissao"},        {"S004", "NomeTomador"},
    {"S005", "tipoDocTomador"},     {"S006", "documentoTomador"},
    {"S007", "InscricaoEstadualTomador"}, {"S008", "logradouroTomador"},
    {"S009", "numeroTomador"},      {"S010", "complementoTomador"},
    {"S011", "bairroTomador"},      {"S012", "cidadeTomador"},
    {"S013", "ufTomador"},          {"S014", "PAISTomador"},
    {"S015", "emailTomador"},       {"S016", "logradouroServico"},
    {"S017", "CEPTomador"},         {"S018", "numeroServico"},
    {"S019", "complementoServico"}, {"S020", "bairroServico"},
    {"S021", "cidadeServico"},      {"S022", "ufServico"},
    {"S023", "issRetido"},          {"S025", "observação"},
    {"S026", "INSS"},               {"S027", "IRPJ"},
    {"S028", "CSLL"},               {"S029", "COFINS"},
    {"S030", "PISPASEP"},           {"S031", "CEPServico"},
    {"S032", "PAISServico"},        {"S033", "descrição"},
    {"S034", "atividade"},          {"S035", "valor"},
    {"S037", "deducaoMaterial"},
};

// Codes whose text is returned as it stands. L002 is not in this table because its text depends on
// the support address. Codes are compared whole, so S000 and S9999 cannot be mistaken for each
// other in either order.
constexpr TErroPrescon Erros[] = {
    {"L001", "Usuário ou senha inválidos. Verificar com o responsável do uso do sistema se os "
             "dados de usuário e senha estão corretos"},
    {"S000", "Erro na estrutura do JSON"},
    {"S9999", "Erro no formato do arquivo enviado. Verificar se o JSON enviado está de acordo, "
              "com os campos definidos na documentação."},
    {"S045", "Consta numeração no arquivo enviado que já foi gravada no banco de dados. "
             "Verificar o arquivo enviado, se as numerações contidas no JSON enviado encontram-se "
             "gravadas no sistema"},
    {"ATV", "Consta no arquivo enviado notas onde o código de atividade mencionada não pertence "
            "a empresa. Verificar as atividades que podem ser utilizadas no envio, no "
            "menu->Relatórios->Minhas Atividades, do sistema Web."},
};

// An amount rounded half away from zero to two decimals.
double Valor(double V) {
  // Rounding goes through text, so the result is the double nearest to the two-decimal figure:
  // 10.126 becomes "10.13" and then 10.13. The separator has to be '.', because from_chars ignores
  // the locale and would stop at a comma, reading 10. R stays 0 when nothing can be read.
  const std::string T = FormataDecimalXml(V, 2, '.');
  double R = 0;
  std::from_chars(T.data(), T.data() + T.size(), R);
  return R;
}

// The trim removes the blank left over when one part is empty: "" and "Augusta" give "Augusta",
// "Rua" and "Augusta" give "Rua Augusta".
std::string Logradouro(const TEndereco& E) {
  return Utf8::Apara(E.TipoLogradouro + " " + E.Endereco);
}

// "DT" or "NF" followed by digits only.
bool CodigoComDigitos(const std::string& Codigo, const char* Prefixo) {
  // A bare "DT" has to be refused here, since all_of is true for an empty range. The fixed offset
  // of 2 below means Prefixo must have exactly two characters.
  if (Codigo.size() <= 2 || !Codigo.starts_with(Prefixo)) return false;
  // The unsigned char parameter keeps accented bytes from reaching isdigit as negative values,
  // which is undefined behaviour.
  return std::all_of(Codigo.begin() + 2, Codigo.end(),
                     [](unsigned char C) { return std::isdigit(C) != 0; });
}

// Zero stands for "no date", the same value GeraXml tests before it formats DataEmissao.
TDateTime ComoData(const TValorCampoXml& Valor) {
  const auto* D = std::get_if<TDataHoraCampoXml>(&Valor);
  return D ? D->Valor : 0;
}

}  // namespace

std::string DescreveErro(const std::string& Mensagem, const std::string& EmailSuporte) {
  // Without a "-", find returns npos and the whole message is taken as the code. "DT123 - texto"
  // gives "DT123", and the text below then names note 123.
  const std::string Codigo = Utf8::Apara(Mensagem.substr(0, Mensagem.find('-')));
  if (CodigoComDigitos(Codigo, "DT"))
    return "Erro na sequência das Data onde " + Codigo.substr(2) + " é o número da NF." +
           " Verificar com o responsável pela geração do arquivo JSON se data de emissão está de "
           "forma sequencial.";
  if (CodigoComDigitos(Codigo, "NF"))
    return "Erro na sequência das Notas Fiscais onde " + Codigo.substr(2) +
           " é o número da NF." +
           " Verificar com o responsável pela geração do  arquivo JSON se a numeração das notas "
           "fiscais estão de forma sequencial.";
  if (Codigo == "L002")
    return "Erro interno. Entrar em contato com o suporte da Prescon Informaática." +
           (EmailSuporte.empty() ? std::string() : " (" + EmailSuporte + ")");
  for (const TErroPrescon& E : Erros)
    if (Codigo == E.Codigo) return E.Texto;
  for (const TErroPrescon& E : CamposAusentes)
    if (Codigo == E.Codigo) return std::string("Campo ") + E.Texto + " não encontrado no arquivo JSON";
  // This comparison ignores case, unlike the table lookups above. The empty result differs from
  // the generic text below, which covers codes found nowhere.
  if (Utf8::Maiusculas(Codigo) == "ERRO") return {};
  return "Ocorreu um erro no provedor, sem retorno do motivo. Entre em contato com o provedor.";
}

// Writer.

void TNFSeW_Prescon::ConfiguraParametros() {
  // The base runs first, so that whatever it sets for the format cannot replace the 3 assigned
  // after it.
  TNFSeWClass::ConfiguraParametros();
  FormatoItemListaServico = 3;
}

bool TNFSeW_Prescon::GeraXml() {
  const TNFSe& N = NFSe;
  const TDadosTomador& T = N.Tomador;
  const TEndereco& Obra = N.ConstrucaoCivil.Endereco;
  const TDadosServico& S = N.Servico;
  const TValores& V = S.Valores;

  // "J" is the default: a person type other than tpPF and tpPJforaPais is sent as "J".
  std::string TipoDoc = "J";
  if (T.IdentificacaoTomador.Tipo == TTipoPessoa::tpPF) TipoDoc = "F";
  if (T.IdentificacaoTomador.Tipo == TTipoPessoa::tpPJforaPais) TipoDoc = "E";
  const bool Retido = V.IssRetido != TnfseSituacaoTributaria::stNormal;
  // Matters just when the ISS is withheld, as devidoNoLocal combines both. Withheld by rtTomador
  // with municipalities 3550308 and 3304557 gives "0"; with equal municipalities, or another
  // responsible party, it gives "1".
  const bool NoLocal = S.ResponsavelRetencao != TnfseResponsavelRetencao::rtTomador ||
                       T.Endereco.CodigoMunicipio == N.Prestador.Endereco.CodigoMunicipio;
  // Takes the first tdMateriais item and stops; items are not summed. With 50 and 30 the value
  // sent is 50, and it stays 0 unless the note is flagged with DeducaoMateriais.
  double DeducaoMaterial = 0;
  if (N.DeducaoMateriais == TnfseSimNao::snSim)
    for (size_t I = 0; I < S.Deducao.Count(); ++I)
      if (S.Deducao.PegaItem(I).TipoDeducao == TTipoDeducao::tdMateriais) {
        DeducaoMaterial = S.Deducao.PegaItem(I).ValorDeduzir;
        break;
      }
  // Simples Nacional is tested first, so a note with both options set is sent as "N". With
  // neither, the field goes out empty.
  std::string Enquadramento;
  if (N.OptanteSimplesNacional == TnfseSimNao::snSim)
    Enquadramento = "N";
  else if (N.OptanteMEISimei == TnfseSimNao::snSim)
    Enquadramento = "E";
  const std::string Atividade = FormataItemListaServico(S.ItemListaServico, FormatoItemListaServico);

  // ordered_json keeps the keys in the order of the assignments below; the plain json type would
  // sort them by name.
  nlohmann::ordered_json O;
  O["im"] = N.Prestador.IdentificacaoPrestador.InscricaoMunicipal;
  O["NumeroNota"] = N.Numero;
  // An unset date is sent as an empty string, as formatting zero would produce a made-up day.
  O["DataEmissao"] = N.DataEmissao == 0 ? std::string() : FormatDateTime("yyyy-mm-dd", N.DataEmissao);
  O["NomeTomador"] = T.RazaoSocial;
  O["tipoDocTomador"] = TipoDoc;
  O["documentoTomador"] = T.IdentificacaoTomador.CpfCnpj;
  O["InscricaoEstadualTomador"] = T.IdentificacaoTomador.InscricaoEstadual;
  O["logradouroTomador"] = Logradouro(T.Endereco);
  O["numeroTomador"] = T.Endereco.Numero;
  O["complementoTomador"] = T.Endereco.Complemento;
  O["bairroTomador"] = T.Endereco.Bairro;
  O["cidadeTomador"] = T.Endereco.xMunicipio;
  O["ufTomador"] = T.Endereco.UF;
  O["PAISTomador"] = T.Endereco.xPais;
  O["emailTomador"] = T.Contato.Email;
  O["logradouroServico"] = Logradouro(Obra);
  O["CEPTomador"] = T.Endereco.CEP;
  O["numeroServico"] = Obra.Numero;
  O["complementoServico"] = Obra.Complemento;
  O["bairroServico"] = Obra.Bairro;
  O["cidadeServico"] = Obra.xMunicipio;
  O["ufServico"] = Obra.UF;
  O["issRetido"] = Retido ? "1" : "0";
  O["devidoNoLocal"] = Retido && NoLocal ? "1" : "0";
  O["observacao"] = N.OutrasInformacoes;
  O["INSS"] = Valor(V.ValorInss);
  O["IRPJ"] = Valor(V.ValorIr);
  O["CSLL"] = Valor(V.ValorCsll);
  O["COFINS"] = Valor(V.ValorCofins);
  O["PISPASEP"] = Valor(V.ValorPis);
  O["CEPServico"] = Obra.CEP;
  O["PAISServico"] = Obra.CodigoPais;
  O["descricao"] = S.Discriminacao;
  // Sent as a JSON number. A formatted code that does not read strictly as an integer becomes 0
  // and raises no error here.
  O["atividade"] = TentaLeInteiroEstrito(Atividade).value_or(0);
  O["valor"] = Valor(V.ValorServicos);
  O["aliquota"] = Valor(V.Aliquota);
  O["deducaoMaterial"] = Valor(DeducaoMaterial);
  O["descontoCondicional"] = Valor(V.DescontoCondicionado);
  O["descontoIncondicional"] = Valor(V.DescontoIncondicionado);
  O["valorDeducao"] = Valor(V.ValorDeducoes);
  O["baseCalculo"] = Valor(V.BaseCalculo);
  O["valorIss"] = Valor(V.ValorIss);
  O["valorTotalNota"] = Valor(V.ValorLiquidoNfse);
  O["tipoEnquadramento"] = Enquadramento;
  O["tipoIss"] = "F";
  O["hashMd5"] = "";
  nlohmann::ordered_json Lista = nlohmann::ordered_json::array();
  Lista.push_back(std::move(O));
  // dump throws when a string is not valid UTF-8, so the note's texts must already be in that
  // encoding.
  TextoSaida = {Lista.dump()};
  return true;
}

// Reader.

bool TNFSeR_Prescon::LeXml() {
  // Has to come before the texts are read, because QuebrasDaMarca uses this mark for the
  // description and the remarks. Without a Provider the current mark is kept.
  if (Provider) QuebradeLinha = Provider->PegaConfigGeral().QuebradeLinha;
  if (Arquivo.empty()) throw EVEZuNFSeException(TextoArquivoXmlNaoCarregado);
  Documento = TArvoreXml::Le(Arquivo);
  const TElementoXml Raiz = Documento->Raiz();
  if (!Raiz) {
    Documento.reset();
    throw EVEZuNFSeException(TextoArquivoXmlVazio);
  }
  tpXML = TTipoXmlNFSe::txmlNFSe;
  // Both spellings of the header tag are accepted, with "NfeCabecario" tried first.
  TElementoXml Cabecalho = Raiz.FilhoLocal("NfeCabecario");
  if (!Cabecalho) Cabecalho = Raiz.FilhoLocal("NfeCabecalho");
  if (!Cabecalho) {
    // Returns success with tpXML set and the note's fields untouched, so a true result does not
    // prove that a note was loaded.
    Documento.reset();
    return true;
  }
  // A missing section arrives here as an empty element, so the reader depends on such an element
  // answering FilhoLocal and Texto with empty results.
  const auto Texto = [](TElementoXml Pai, const char* Nome) {
    return Utf8::Apara(Pai.FilhoLocal(Nome).Texto());
  };
  // Falls back to 0 when the converted value does not hold a double.
  const auto Decimal = [&](TElementoXml Pai, const char* Nome) {
    const TValorCampoXml V = LeConteudo(Pai.FilhoLocal(Nome), tcxDecimal2);
    const auto* D = std::get_if<double>(&V);
    return D ? *D : 0;
  };
  TNFSe& N = NFSe;
  N.Numero = Texto(Cabecalho, "numeroNota");
  N.DataEmissao = ComoData(LeConteudo(Cabecalho.FilhoLocal("dataEmissao"), tcxDataBR));
  N.Competencia = N.DataEmissao;
  N.CodigoVerificacao = Texto(Cabecalho, "codigoAutenticacao");
  // Only a cancellation is written; otherwise SituacaoNfse keeps the value the note already had.
  if (Texto(Cabecalho, "notacancelada") == "1") N.SituacaoNfse = TStatusNFSe::snCancelado;

  const std::vector<TElementoXml> Prestadores = Raiz.Filhos("DadosPrestador");
  const TElementoXml Prestador = Prestadores.empty() ? TElementoXml() : Prestadores.front();
  TDadosPrestador& P = N.Prestador;
  P.RazaoSocial = P.NomeFantasia = Texto(Prestador, "razaoSocial");
  P.IdentificacaoPrestador.CpfCnpj = Texto(Prestador, "documento");
  P.IdentificacaoPrestador.InscricaoMunicipal = Texto(Prestador, "im");
  P.Endereco.Endereco = Texto(Prestador, "endereco");
  P.Endereco.Numero = Texto(Prestador, "numero");
  P.Endereco.Complemento = Texto(Prestador, "complemento");
  P.Endereco.Bairro = Texto(Prestador, "bairro");
  P.Endereco.xMunicipio = Texto(Prestador, "municipio");
  P.Endereco.UF = Texto(Prestador, "uf");
  P.Endereco.CEP = Texto(Prestador, "cep");
  P.Contato.Telefone = Texto(Prestador, "tel");
  // The work address: the second DadosPrestador when there is one.
  const TElementoXml Local = Prestadores.size() > 1 ? Prestadores[1] : Prestador;
  TEndereco& Obra = N.ConstrucaoCivil.Endereco;
  // Street and city come from "logradouro" and "cidade", while the provider's own address above
  // uses "endereco" and "municipio". When both share one element, it must carry both pairs for
  // both addresses to be filled.
  Obra.Endereco = Texto(Local, "logradouro");
  Obra.Numero = Texto(Local, "numero");
  Obra.Complemento = Texto(Local, "complemento");
  Obra.Bairro = Texto(Local, "bairro");
  Obra.xMunicipio = Texto(Local, "cidade");
  Obra.UF = Texto(Local, "uf");
  Obra.CEP = Texto(Local, "cep");
  Obra.xPais = Texto(Local, "pais");

  const TElementoXml Tomador = Raiz.FilhoLocal("DadosTomador");
  TDadosTomador& T = N.Tomador;
  T.RazaoSocial = T.NomeFantasia = Texto(Tomador, "razaoSocial");
  T.IdentificacaoTomador.CpfCnpj = Texto(Tomador, "documento");
  T.IdentificacaoTomador.InscricaoEstadual = Texto(Tomador, "ie");
  T.Endereco.Endereco = Texto(Tomador, "logradouro");
  T.Endereco.Numero = Texto(Tomador, "numero");
  T.Endereco.Complemento = Texto(Tomador, "complemento");
  T.Endereco.Bairro = Texto(Tomador, "bairro");
  T.Endereco.xMunicipio = Texto(Tomador, "cidade");
  T.Endereco.UF = Texto(Tomador, "uf");
  T.Endereco.CEP = Texto(Tomador, "cep");
  T.Contato.Email = Texto(Tomador, "email");

  const TElementoXml Detalhes = Raiz.FilhoLocal("DetalhesServico");
  TDadosServico& S = N.Servico;
  TValores& V = S.Valores;
  S.ItemListaServico = Texto(Detalhes, "codigo");
  S.Discriminacao = QuebrasDaMarca(Texto(Detalhes, "descricao"), QuebradeLinha);
  LeItensDiscriminacao();
  V.ValorServicos = Decimal(Detalhes, "valorServico");
  std::string Aliquota = Texto(Detalhes, "aliquota");
  // Brings the rate to a decimal comma: "2.50%" becomes "2,50". A text such as "1.234,5" ends up
  // with two commas, cannot be told apart as a number, and yields 0.
  Aliquota.erase(std::remove(Aliquota.begin(), Aliquota.end(), '%'), Aliquota.end());
  std::replace(Aliquota.begin(), Aliquota.end(), '.', ',');
  V.Aliquota = std::count(Aliquota.begin(), Aliquota.end(), ',') > 1
                   ? 0
                   : std::get<double>(LeConteudoTipado("aliquota", Aliquota, tcxDecimal4));
  V.ValorInss = Decimal(Detalhes, "inss");
  V.ValorIr = Decimal(Detalhes, "ir");
  V.ValorCsll = Decimal(Detalhes, "csll");
  V.ValorCofins = Decimal(Detalhes, "cofins");
  V.ValorPis = Decimal(Detalhes, "pispasep");
  // Only an exact "0" means not withheld; another value, or no tag, is read as withheld.
  V.IssRetido = Texto(Detalhes, "issretido") == "0" ? TnfseSituacaoTributaria::stNormal
                                                    : TnfseSituacaoTributaria::stRetencao;
  N.OutrasInformacoes = QuebrasDaMarca(Texto(Detalhes, "obs"), QuebradeLinha);
  // Needs the five amounts read above; 1.00, 2.00, 3.00, 4.00 and 5.00 give 15.00.
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;

  const TElementoXml Totais = Raiz.FilhoLocal("Totais");
  V.DescontoCondicionado = Decimal(Totais, "descontoCondicional");
  V.DescontoIncondicionado = Decimal(Totais, "descontoIncondicional");
  V.ValorDeducoes = Decimal(Totais, "valorDeducao");
  V.BaseCalculo = Decimal(Totais, "BaseCalculo");
  V.ValorIss = Decimal(Totais, "valorIss");
  V.ValorServicos = Decimal(Totais, "valorLiquidoNota");
  const double Material = Decimal(Totais, "deducaoMaterial");
  // An item is added for a positive amount alone, so a zero or absent tag leaves no empty
  // deduction. Its type is the one GeraXml searches for.
  if (Material > 0) {
    TDeducaoCollectionItem& D = S.Deducao.AdicionaItem();
    D.TipoDeducao = TTipoDeducao::tdMateriais;
    D.ValorDeduzir = Material;
  }
  Documento.reset();
  MontaLinkNFSe();
  return true;
}

}  // namespace NFSe
