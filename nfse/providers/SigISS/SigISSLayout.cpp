// The GerarNota document of both layouts and the reader of SigISS documents.
#include <cmath>
#include <cstdio>
#include <exception>
#include <variant>

#include "nfse/core/NFSeException.h"
#include "nfse/core/Relogio.h"
#include "nfse/providers/SigISS/SigISS.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

std::string Ultimos(const std::string& Texto, size_t N) {
  return Texto.size() > N ? Texto.substr(Texto.size() - N) : Texto;
}

std::string Dois(int N) {
  char B[8];
  std::snprintf(B, sizeof B, "%02d", N);
  return B;
}

std::string Texto(TElementoXml Pai, const char* Nome) {
  const TElementoXml No = Pai ? Pai.Filho(Nome) : TElementoXml();
  return No ? Utf8::Apara(No.Texto()) : std::string();
}

double Decimal(TElementoXml Pai, const char* Nome, TipoCampoXml Tipo = tcxDecimal2) {
  const TValorCampoXml V = LeConteudoTipado(Nome, Texto(Pai, Nome), Tipo);
  const double* D = std::get_if<double>(&V);
  return D ? *D : 0;
}

int32_t Inteiro(TElementoXml Pai, const char* Nome) {
  const TValorCampoXml V = LeConteudoTipado(Nome, Texto(Pai, Nome), tcxInteiro);
  const int32_t* I = std::get_if<int32_t>(&V);
  return I ? *I : 0;
}

// A date of the reader's patterns; zero when it does not convert.
TDateTime Data(const std::string& Valor, TipoCampoXml Tipo) {
  if (Valor.empty()) return 0;
  try {
    const TValorCampoXml V = LeConteudoTipado("", Valor, Tipo);
    const auto* D = std::get_if<TDataHoraCampoXml>(&V);
    return D ? D->Valor : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

// A day in "dd/mm/yyyy" or "yyyy-mm-dd" at the start of the text.
TDateTime DataInicial(const std::string& Valor) {
  const std::string Dia = Utf8::Apara(Valor.substr(0, 11));
  const TDateTime D = Data(Dia.substr(0, 10), tcxDataBR);
  return D != 0 ? D : Data(Dia.substr(0, 10), tcxData);
}

}  // namespace

// Writer.

void TNFSeW_SigISS::Texto(TElementoXml Pai, const char* Tag, int Min, int Max, int Ocorrencias,
                          const std::string& Valor, const std::string& Descricao) {
  if (TElementoXml E = AdicionaNo(tcxTexto, "", Tag, Min, Max, Ocorrencias, Valor, Descricao))
    Pai.Adiciona(E);
}

void TNFSeW_SigISS::Decimal(TElementoXml Pai, const char* Tag, TipoCampoXml Tipo,
                            int Ocorrencias, double Valor) {
  TElementoXml E = Ocorrencias == 1 && Valor == 0
                       ? AdicionaNo(tcxTexto, "", Tag, 1, 15, 1, std::string("0"))
                       : AdicionaNo(Tipo, "", Tag, 1, 15, Ocorrencias, Valor);
  if (E) Pai.Adiciona(E);
}

void TNFSeW_SigISS::Inteiro(TElementoXml Pai, const char* Tag, int Min, int Max, int32_t Valor,
                            const std::string& Descricao) {
  if (TElementoXml E = AdicionaNo(tcxInteiro, "", Tag, Min, Max, 0, Valor, Descricao))
    Pai.Adiciona(E);
}

std::string TNFSeW_SigISS::CodigoTipoPessoa() const {
  return Provider ? Provider->CodificaTipoPessoa(NFSe.Tomador.IdentificacaoTomador.Tipo) : "";
}

bool TNFSeW_SigISS::GeraXml() {
  ConfiguraParametros();
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  Opcoes.DecimalChar = ',';
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  TElementoXml Raiz = CriaNo("GerarNota", NameSpaceSigISS, "urn");
  Documento.DefineRaiz(Raiz);
  NFSe.InfID.ID = Ultimos(std::string(15, '0') + SomenteDigitos(NFSe.IdentificacaoRps.Numero) +
                              NFSe.IdentificacaoRps.Serie,
                          15);
  Raiz.Adiciona(GeraDescricaoRps());
  return true;
}

void TNFSeW_SigISS::GeraTomador(TElementoXml Pai, bool ComFantasia) {
  const TNFSe& N = NFSe;
  const TIdentificacao& T = N.Tomador.IdentificacaoTomador;
  const TEndereco& E = N.Tomador.Endereco;
  Texto(Pai, "descricaoNF", 1, 150, 1, N.Servico.Discriminacao);
  Texto(Pai, "tomador_tipo", 1, 1, 1, CodigoTipoPessoa());
  Texto(Pai, "tomador_cnpj", 1, 15, 1, SomenteDigitos(T.CpfCnpj));
  Texto(Pai, "tomador_email", 1, 100, 0, N.Tomador.Contato.Email);
  Texto(Pai, "tomador_ie", 1, 15, 0, T.InscricaoEstadual);
  Texto(Pai, "tomador_im", 1, 15, 0, T.InscricaoMunicipal);
  Texto(Pai, "tomador_razao", 1, 100, 1, N.Tomador.RazaoSocial);
  if (ComFantasia) Texto(Pai, "tomador_fantasia", 1, 100, 1, N.Tomador.NomeFantasia);
  Texto(Pai, "tomador_endereco", 1, 100, 1, E.Endereco);
  Texto(Pai, "tomador_numero", 1, 100, 1, E.Numero);
  Texto(Pai, "tomador_complemento", 1, 50, 0, E.Complemento);
  Texto(Pai, "tomador_bairro", 1, 100, 1, E.Bairro);
  Texto(Pai, "tomador_CEP", 1, 8, 1, SomenteDigitos(E.CEP));
  Texto(Pai, "tomador_cod_cidade", 1, 7, 1, SomenteDigitos(E.CodigoMunicipio));
  Texto(Pai, "tomador_fone", 1, 15, 0, N.Tomador.Contato.Telefone);
  Texto(Pai, "tomador_ramal", 1, 15, 0, "");
  Texto(Pai, "tomador_fax", 1, 15, 0, "");
}

void TNFSeW_SigISS::GeraRps(TElementoXml Pai) {
  const TNFSe& N = NFSe;
  const TDataDecomposta D = DecodeDate(N.DataEmissaoRps);
  Texto(Pai, "rps_num", 1, 15, 0, SomenteDigitos(N.IdentificacaoRps.Numero));
  Texto(Pai, "rps_serie", 1, 3, 0, N.IdentificacaoRps.Serie);
  Texto(Pai, "rps_tipo", 1, 1, 0,
        Provider ? Provider->CodificaTipoRps(N.IdentificacaoRps.Tipo) : std::string());
  Texto(Pai, "rps_dia", 1, 2, 0, N.DataEmissaoRps != 0 ? Dois(D.Dia) : "");
  Texto(Pai, "rps_mes", 1, 2, 0, N.DataEmissaoRps != 0 ? Dois(D.Mes) : "");
  Texto(Pai, "rps_ano", 1, 4, 0, N.DataEmissaoRps != 0 ? std::to_string(D.Ano) : "");
}

TElementoXml TNFSeW_SigISS::GeraDescricaoRps() {
  const TNFSe& N = NFSe;
  const TValores& V = N.Servico.Valores;
  const TIdentificacao& P = N.Prestador.IdentificacaoPrestador;
  TElementoXml R = CriaNo("DescricaoRps");
  Texto(R, "ccm", 1, 15, 0, SomenteDigitos(P.InscricaoMunicipal));
  Texto(R, "cnpj", 1, 14, 1, SomenteDigitos(P.CpfCnpj));
  Texto(R, "senha", 1, 10, 1, Senha, "Senha");
  Texto(R, "crc", 1, 10, 1, N.Prestador.crc);
  Texto(R, "crc_estado", 1, 2, 1, N.Prestador.crc_estado);
  Decimal(R, "aliquota_simples", tcxDecimal4, 0, V.AliquotaSN);
  Inteiro(R, "id_sis_legado", 1, 15, N.id_sis_legado);
  Texto(R, "servico", 1, 15, 1, SomenteDigitos(N.Servico.CodigoTributacaoMunicipio));
  Texto(R, "codigo_obra", 1, 15, 0, N.ConstrucaoCivil.CodigoObra, "Código da Obra");
  Texto(R, "obra_art", 1, 15, 0, N.ConstrucaoCivil.Art, "Arte");
  Texto(R, "situacao", 1, 2, 1, Provider ? Provider->CodificaSituacaoTrib(N.SituacaoTrib) : "");
  Decimal(R, "valor", tcxDecimal4, 1, V.ValorServicos);
  Decimal(R, "base", tcxDecimal4, 1, V.BaseCalculo);
  GeraTomador(R, true);
  // Kind 1 carries the issue date as the service date and no RPS.
  const bool Misto = N.IdentificacaoRps.Tipo == TTipoRps::trNFConjugada;
  if (!Misto) GeraRps(R);
  Texto(R, "rps_substituido", 1, 15, 1, SomenteDigitos(N.RpsSubstituido.Numero),
        "Numero do RPS Substituido");
  const std::string Municipio = SomenteDigitos(N.Servico.CodigoMunicipio);
  Texto(R, "outro_municipio", 1, 7, 1, Municipio);
  Texto(R, "cod_outro_municipio", 1, 7, 1, Municipio);
  Decimal(R, "retencao_iss", tcxDecimal4, 1, V.ValorIssRetido);
  Decimal(R, "pis", tcxDecimal4, 1, V.ValorPis);
  Decimal(R, "cofins", tcxDecimal4, 1, V.ValorCofins);
  Decimal(R, "inss", tcxDecimal4, 1, V.ValorInss);
  Decimal(R, "irrf", tcxDecimal4, 1, V.ValorIr);
  Decimal(R, "csll", tcxDecimal4, 1, V.ValorCsll);
  if (Misto && N.DataEmissaoRps != 0) {
    const TDataDecomposta D = DecodeDate(N.DataEmissaoRps);
    Texto(R, "dia_prest_servico", 1, 2, 0, Dois(D.Dia));
    Texto(R, "mes_prest_servico", 1, 2, 0, Dois(D.Mes));
    Texto(R, "ano_prest_servico", 1, 4, 0, std::to_string(D.Ano));
  }
  return R;
}

TElementoXml TNFSeW_SigISS103::GeraDescricaoRps() {
  const TNFSe& N = NFSe;
  const TValores& V = N.Servico.Valores;
  const TIdentificacao& P = N.Prestador.IdentificacaoPrestador;
  TElementoXml R = CriaNo("DescricaoRps");
  Texto(R, "ccm", 1, 15, 0, SomenteDigitos(P.InscricaoMunicipal));
  Texto(R, "cnpj", 1, 14, 1, SomenteDigitos(P.CpfCnpj));
  Texto(R, "cpf", 1, 14, 1, SomenteDigitos(Usuario));
  Texto(R, "senha", 1, 10, 1, Senha, "Senha");
  Decimal(R, "aliquota", tcxDecimal2, 1, V.Aliquota);
  Texto(R, "servico", 1, 15, 1, SomenteDigitos(N.Servico.CodigoTributacaoMunicipio));
  Texto(R, "codigo_obra", 1, 15, 0, N.ConstrucaoCivil.CodigoObra, "Código da Obra");
  Texto(R, "obra_art", 1, 15, 0, N.ConstrucaoCivil.Art, "Arte");
  Texto(R, "situacao", 1, 2, 1, Provider ? Provider->CodificaSituacaoTrib(N.SituacaoTrib) : "");
  Decimal(R, "valor", tcxDecimal4, 1, V.ValorServicos);
  Decimal(R, "base", tcxDecimal4, 1, V.BaseCalculo);
  Decimal(R, "ir", tcxDecimal4, 0, V.ValorIr);
  Decimal(R, "pis", tcxDecimal4, 0, V.ValorPis);
  Decimal(R, "cofins", tcxDecimal4, 0, V.ValorCofins);
  Decimal(R, "csll", tcxDecimal4, 0, V.ValorCsll);
  Decimal(R, "inss", tcxDecimal4, 0, V.ValorInss);
  Decimal(R, "retencao_iss", tcxDecimal4, 0, V.ValorIssRetido);
  Texto(R, "cod_municipio_prestacao_servico", 1, 7, 0, SomenteDigitos(N.Servico.CodigoMunicipio),
        "Código do Município");
  Inteiro(R, "cod_pais_prestacao_servico", 4, 4, N.Servico.CodigoPais, "Código do País");
  Inteiro(R, "cod_municipio_incidencia", 7, 7, N.Servico.MunicipioIncidencia,
          "Municipio de Incidencia");
  GeraTomador(R, false);
  GeraRps(R);
  Texto(R, "rps_substituido", 1, 15, 1, SomenteDigitos(N.RpsSubstituido.Numero),
        "Numero do RPS Substituido");
  return R;
}

// Reader.

std::string TNFSeR_SigISS::RestauraQuebras(std::string Texto) const {
  if (QuebradeLinha == "\n") return Texto;
  return TNFSeRClass::RestauraQuebras(Texto);
}

void TNFSeR_SigISS::LeDiscriminacao(const std::string& Texto) {
  NFSe.Servico.Discriminacao = RestauraQuebras(Texto);
  LeItensDiscriminacao();
}

bool TNFSeR_SigISS::LeXml() {
  QuebradeLinha = Provider ? Provider->PegaConfigGeral().QuebradeLinha : ";";
  if (QuebradeLinha.empty()) QuebradeLinha = ";";
  if (Utf8::Apara(Arquivo).empty()) throw EVEZuNFSeException(TextoArquivoXmlNaoCarregado);
  LeArquivo();
  const TElementoXml Raiz = Documento->Raiz();
  if (!Raiz) throw EVEZuNFSeException(TextoArquivoXmlVazio);
  // Every GerarNota holds "Nota" in its name: its root tells it apart.
  if (Raiz.NomeLocal() != "GerarNota" && Arquivo.find("Nota") != std::string::npos) {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    LeXmlNFSe(Raiz);
  } else if (Raiz.NomeLocal() != "GerarNota" &&
             Arquivo.find("EspelhoNfse") != std::string::npos) {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    LeXmlEspelhoNfse(Raiz);
  } else {
    tpXML = TTipoXmlNFSe::txmlRPS;
    LeXmlRps(Raiz);
  }
  return true;
}

void TNFSeR_SigISS::LeXmlRps(TElementoXml Raiz) {
  LeDadosPrestador(Raiz);
  LeDescricaoRps(Raiz);
}

void TNFSeR_SigISS::LeDadosPrestador(TElementoXml Raiz) {
  const TElementoXml Dados = Raiz.Filho("DadosPrestador");
  if (!Dados) return;
  NFSe.Prestador.crc = Texto(Dados, "crc");
  NFSe.Prestador.crc_estado = Texto(Dados, "crc_estado");
  NFSe.Prestador.IdentificacaoPrestador.CpfCnpj = Texto(Dados, "cnpj");
  NFSe.Servico.Valores.AliquotaSN = Decimal(Dados, "aliquota_simples");
}

void TNFSeR_SigISS::LeDescricaoRps(TElementoXml Raiz) {
  const TElementoXml D = Raiz.Filho("DescricaoRps");
  if (!D) return;
  TNFSe& N = NFSe;
  N.Prestador.crc = Texto(D, "crc");
  N.Prestador.crc_estado = Texto(D, "crc_estado");
  N.Prestador.IdentificacaoPrestador.CpfCnpj = Texto(D, "cnpj");
  N.Servico.Valores.AliquotaSN = Decimal(D, "aliquota_simples");
  N.id_sis_legado = Inteiro(D, "id_sis_legado");
  bool Ok = false;
  if (Provider) N.SituacaoTrib = Provider->DecodificaSituacaoTrib(Ok, Texto(D, "situacao"));
  LeDiscriminacao(Texto(D, "descricaoNF"));
  N.Servico.CodigoTributacaoMunicipio = Texto(D, "servico");
  N.Servico.MunicipioIncidencia = Inteiro(D, "codigo_cidade_local_servico");
  TValores& V = N.Servico.Valores;
  V.ValorServicos = Decimal(D, "valor", tcxDecimal4);
  V.BaseCalculo = Decimal(D, "base", tcxDecimal4);
  V.ValorInss = Decimal(D, "valor_inss", tcxDecimal4);
  V.ValorIr = Decimal(D, "valor_ir", tcxDecimal4);
  V.ValorPis = Decimal(D, "valor_pis", tcxDecimal4);
  V.ValorCofins = Decimal(D, "valor_cofins", tcxDecimal4);
  V.ValorCsll = Decimal(D, "valor_csll", tcxDecimal4);
  TIdentificacao& T = N.Tomador.IdentificacaoTomador;
  if (Provider) T.Tipo = Provider->DecodificaTipoPessoa(Ok, Texto(D, "tomador_tipo"));
  T.CpfCnpj = Texto(D, "tomador_cnpj");
  T.InscricaoEstadual = Texto(D, "tomador_ie");
  T.InscricaoMunicipal = Texto(D, "tomador_im");
  N.Tomador.Contato.Email = Texto(D, "tomador_email");
  N.Tomador.Contato.Telefone = Texto(D, "tomador_fone");
  N.Tomador.RazaoSocial = Texto(D, "tomador_razao");
  N.Tomador.NomeFantasia = Texto(D, "tomador_fantasia");
  TEndereco& E = N.Tomador.Endereco;
  E.Endereco = Texto(D, "tomador_endereco");
  E.Numero = Texto(D, "tomador_numero");
  E.Complemento = Texto(D, "tomador_complemento");
  E.Bairro = Texto(D, "tomador_bairro");
  E.CEP = Texto(D, "tomador_CEP");
  E.CodigoMunicipio = Texto(D, "tomador_cod_cidade");
  std::string UF, Nome;
  LeUFNomeMunicipio(Inteiro(D, "tomador_cod_cidade"), UF, Nome);
  E.xMunicipio = Nome;
  if (E.UF.empty()) E.UF = UF;
  N.IdentificacaoRps.Numero = Texto(D, "rps_num");
  N.IdentificacaoRps.Serie = Texto(D, "rps_serie");
  const TDateTime Emissao =
      Data(Texto(D, "rps_dia") + "/" + Texto(D, "rps_mes") + "/" + Texto(D, "rps_ano"), tcxDataBR);
  N.DataEmissaoRps = Emissao != 0 ? Emissao : std::trunc(Agora());
}

void TNFSeR_SigISS::LeXmlNFSe(TElementoXml Raiz) {
  TElementoXml D = Raiz.Filho("DadosNota");
  if (!D) D = Raiz;
  TNFSe& N = NFSe;
  N.SituacaoNfse = TStatusNFSe::snNormal;
  N.dhRecebimento = Agora();
  N.id_sis_legado = Inteiro(D, "id_sis_legado");
  N.CodigoVerificacao = Texto(D, "autenticidade");
  N.Numero = Texto(D, "nota");
  N.DataEmissao = DataInicial(Texto(D, "dt_conversao"));
  N.DataEmissaoRps = DataInicial(Texto(D, "emissao_rps"));
  N.Link = Texto(D, "LinkImpressao");
  if (Texto(D, "StatusNFe") == "Cancelada") N.SituacaoNfse = TStatusNFSe::snCancelado;
  N.OptanteSimplesNacional =
      Texto(D, "OpcaoSimples") == "NAO" ? TnfseSimNao::snNao : TnfseSimNao::snSim;
  N.ValoresNfse.ValorLiquidoNfse = Decimal(D, "valor");
  N.ValoresNfse.BaseCalculo = Decimal(D, "base");
  N.ValoresNfse.Aliquota = Decimal(D, "aliquota_atividade");
  N.ValoresNfse.ValorIss = Decimal(D, "iss");
  N.Servico.ItemListaServico = Texto(D, "servico");
  LeDiscriminacao(Texto(D, "descricao"));
  TValores& V = N.Servico.Valores;
  V.ValorServicos = N.ValoresNfse.ValorLiquidoNfse;
  V.BaseCalculo = N.ValoresNfse.ValorLiquidoNfse;
  V.Aliquota = N.ValoresNfse.Aliquota;
  V.ValorIss = N.ValoresNfse.ValorIss;
  const std::string Retido = Texto(D, "ISSRetido");
  if (Retido == "NAO") {
    V.IssRetido = TnfseSituacaoTributaria::stNormal;
  } else {
    V.IssRetido = TnfseSituacaoTributaria::stRetencao;
    V.ValorIssRetido = Decimal(D, "ISSRetido");
  }
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  V.ValorLiquidoNfse = V.ValorServicos - (V.RetencoesFederais + V.ValorDeducoes +
                                          V.ValorIssRetido + V.DescontoCondicionado +
                                          V.DescontoIncondicionado);
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
  TDadosPrestador& P = N.Prestador;
  P.RazaoSocial = Texto(D, "prestador_razao");
  P.Endereco.Endereco = Texto(D, "prestador_endereco");
  P.Endereco.Numero = Texto(D, "prestador_numero");
  P.Endereco.Complemento = Texto(D, "prestador_complemento");
  P.Endereco.Bairro = Texto(D, "prestador_bairro");
  P.Endereco.xMunicipio = Texto(D, "prestador_cidade");
  P.Endereco.UF = Texto(D, "prestador_estado");
  P.Endereco.CEP = Texto(D, "prestador_cep");
  P.Contato.Email = Texto(D, "prestador_email");
  N.Tomador.RazaoSocial = Texto(D, "razao_tomador");
  N.Tomador.IdentificacaoTomador.CpfCnpj = Texto(D, "cnpj_tomador");
  TEndereco& E = N.Tomador.Endereco;
  E.Endereco = Texto(D, "endereco_tomador");
  E.Numero = Texto(D, "numero_tomador");
  E.Complemento = Texto(D, "complemento_tomador");
  E.Bairro = Texto(D, "bairro_tomador");
  E.xMunicipio = Texto(D, "cidade_tomador");
  E.UF = Texto(D, "estado_tomador");
  E.CEP = Texto(D, "cep_tomador");
  N.Tomador.Contato.Email = Texto(D, "email_tomador");
}

void TNFSeR_SigISS::LeXmlEspelhoNfse(TElementoXml Raiz) {
  const TElementoXml Nfse = Raiz.Filho("Nfse");
  if (!Nfse) return;
  TNFSe& N = NFSe;
  const TElementoXml I = Nfse.Filho("IdentificacaoNfse");
  N.DataEmissao = Data(Texto(I, "DataEmissao").substr(0, 10), tcxData);
  N.dhRecebimento = N.DataEmissao;
  N.Numero = Texto(I, "Numero");
  N.CodigoVerificacao = Texto(I, "CodigoVerificacao");
  N.Link = Texto(I, "LinkImpressao");
  N.SituacaoNfse =
      Texto(I, "StatusNfse") == "1" ? TStatusNFSe::snNormal : TStatusNFSe::snCancelado;
  const TElementoXml D = Nfse.Filho("DadosNfse");
  TDadosPrestador& P = N.Prestador;
  P.RazaoSocial = Texto(D, "PrestadorRazaoSocial");
  P.NomeFantasia = Texto(D, "PrestadorNomeFantasia");
  P.IdentificacaoPrestador.InscricaoMunicipal = Texto(D, "PrestadorInscricaoMunicipal");
  P.IdentificacaoPrestador.CpfCnpj = Texto(D, "PrestadorCnpj");
  P.IdentificacaoPrestador.InscricaoEstadual = Texto(D, "PrestadorInscricaoEstadual");
  P.Endereco.Endereco = Texto(D, "PrestadorEndereco");
  P.Endereco.Numero = Texto(D, "PrestadorNumero");
  P.Endereco.Complemento = Texto(D, "PrestadorComplemento");
  P.Endereco.Bairro = Texto(D, "PrestadorBairro");
  P.Endereco.CodigoMunicipio = Texto(D, "PrestadorCodigoMunicipio");
  P.Endereco.UF = Texto(D, "PrestadorUf");
  P.Endereco.CEP = Texto(D, "PrestadorCep");
  std::string UF, Nome;
  LeUFNomeMunicipio(Inteiro(D, "PrestadorCodigoMunicipio"), UF, Nome);
  P.Endereco.xMunicipio = Nome;
  if (P.Endereco.UF.empty()) P.Endereco.UF = UF;
  N.ValoresNfse.ValorLiquidoNfse = Decimal(D, "ValorLiquidoNfse");
  N.ValoresNfse.BaseCalculo = Decimal(D, "BaseCalculo");
  N.ValoresNfse.Aliquota = Decimal(D, "Aliquota");
  N.ValoresNfse.ValorIss = Decimal(D, "ValorIss");
  LeDiscriminacao(Texto(D, "Discriminacao"));
  TValores& V = N.Servico.Valores;
  V.ValorServicos = Decimal(D, "ValorServicos");
  V.BaseCalculo = N.ValoresNfse.BaseCalculo;
  V.Aliquota = N.ValoresNfse.Aliquota;
  V.ValorIss = N.ValoresNfse.ValorIss;
  V.ValorIr = Decimal(D, "ValorIr");
  V.ValorPis = Decimal(D, "ValorPis");
  V.ValorCofins = Decimal(D, "ValorCofins");
  V.ValorCsll = Decimal(D, "ValorCsll");
  V.ValorInss = Decimal(D, "ValorInss");
  V.IssRetido = Texto(D, "IssRetido") == "false" ? TnfseSituacaoTributaria::stNormal
                                                 : TnfseSituacaoTributaria::stRetencao;
  V.ValorLiquidoNfse = N.ValoresNfse.ValorLiquidoNfse;
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
  N.Tomador.RazaoSocial = Texto(D, "TomadorRazaoSocial");
  N.Tomador.NomeFantasia = N.Tomador.RazaoSocial;
  TIdentificacao& T = N.Tomador.IdentificacaoTomador;
  T.CpfCnpj = Texto(D, "TomadorCpfCnpj");
  T.InscricaoEstadual = Texto(D, "TomadorInscricaoEstadual");
  T.InscricaoMunicipal = Texto(D, "TomadorInscricaoMunicipal");
  TEndereco& E = N.Tomador.Endereco;
  E.Endereco = Texto(D, "TomadorEndereco");
  E.Numero = Texto(D, "TomadorNumero");
  E.Complemento = Texto(D, "TomadorComplemento");
  E.Bairro = Texto(D, "TomadorBairro");
  E.CEP = Texto(D, "TomadorCep");
  E.CodigoMunicipio = Texto(D, "TomadorCodigoMunicipio");
  E.UF = Texto(D, "TomadorUf");
  LeUFNomeMunicipio(Inteiro(D, "TomadorCodigoMunicipio"), UF, Nome);
  E.xMunicipio = Nome;
  if (E.UF.empty()) E.UF = UF;
  N.OutrasInformacoes = RestauraQuebras(Texto(D, "Observacoes"));
  N.OptanteSimplesNacional =
      Texto(D, "OptanteSimplesNacional") == "true" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
}

}  // namespace NFSe
