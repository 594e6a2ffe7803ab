#include <vector>

#include "forms/comum/DefinicaoTela.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/CadProdutosRegras.h"

namespace R = RegrasCadProdutos;

extern const DefinicaoTela CadProdutos{
    .Classe = "TCadProdutos",
    .Caption = "Produtos",
    .Rotina = "AbreCadProdutos",
    .Argumentos = "chave, RetornaGrade",
    .Modulo = "DMCadProdutos",
    .Provedor = "dspCadProdutos",
    .DataSet = "cdsProdutos",
    .Barra = {.Nome = "TBarProdutos",
              .Tabela = "PRODUTOS",
              .Generator = "G_PRODUTOS",
              .CampoChave = "CodigoProduto",
              .RotinaImpressao = "AbreSelRelProdutos",
              .CamposPesquisa = "CODIGOPRODUTO|Código Produto;CODIGOBARRA|Código de Barra;DESCRICAO|Descrição;"
                                "DESCRICAOALTERNATIVA|Descrição Alternativa;REFERENCIA|Referência;"
                                "DATACADASTRO|Data de Cadastro;DescricaoMarca|Marca;"
                                "ClassificaoFiscal|Classificação Fiscal;ALIQUOTAICMS|Aliquota ICMS;"
                                "ALIQUOTAIPI|Aliquota IPI;Localizacao|Localização;ATIVO|Ativo;"
                                "PrecoVenda1|Preço de Venda;QtdeEmbalagem|Qtd.Embalagem;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "CodigoProduto", .Caption = "Código", .Nome = "DbECCodigoProduto", .Tamanho = 60,
                .TamanhoDigitado = 20},
               {.Campo = "Descricao", .Caption = "Descrição", .Tipo = TTipoCampo::Memo,
                .Nome = "DbECDescricaoProduto", .Tamanho = 500, .Obrigatorio = true},
               {.Campo = "Ativo", .Caption = "Ativo", .Tipo = TTipoCampo::SimNao, .MesmaLinha = true},
               {.Campo = "DataCadastro", .Caption = "Cadastro", .Tamanho = 10, .MesmaLinha = true}},
    .Paginas = {{.Nome = "TabPrincipal",
                 .Caption = "Principal",
                 .Campos = {{.Campo = "DescricaoAlternativa", .Caption = "Descrição Reduzida", .Tamanho = 60,
                             .Obrigatorio = true},
                            {.Campo = "CodigoBarra", .Caption = "Código de Barras", .Tipo = TTipoCampo::Numero,
                             .Digitos = 14},
                            {.Campo = "Referencia", .Caption = "Referência", .Tamanho = 20, .MesmaLinha = true},
                            {.Campo = "CodigoServico", .Caption = "Código do Serviço", .Tipo = TTipoCampo::Numero,
                             .Digitos = 4},
                            {.Campo = "Dimensao", .Caption = "Dimensão", .Tamanho = 50, .MesmaLinha = true},
                            {.Campo = "TributadoInss", .Caption = "Base p/ Inss", .Tipo = TTipoCampo::SimNao},
                            {.Campo = "FabricacaoPropria", .Caption = "Fabricação Própria",
                             .Tipo = TTipoCampo::SimNao, .MesmaLinha = true},
                            {.Campo = "UsaModelagemDinamica", .Caption = "Usa Caracteristicas",
                             .Tipo = TTipoCampo::SimNao, .MesmaLinha = true}}}},
    .Colunas = {{.Campo = "CodigoProduto", .Titulo = "Código", .Largura = 20},
                {.Campo = "Descricao", .Titulo = "Descrição ", .Largura = 40},
                {.Campo = "DescricaoAlternativa", .Titulo = "Denominação", .Largura = 30},
                {.Campo = "Referencia", .Titulo = "Referência"},
                {.Campo = "CodigoBarra", .Titulo = "Código Barra", .Largura = 14},
                {.Campo = "DataCadastro", .Titulo = "Data Cadastro", .Largura = 10},
                {.Campo = "AliquotaIcms", .Titulo = "% Icms", .Largura = 6},
                {.Campo = "AliquotaIpi", .Titulo = "% Ipi", .Largura = 6},
                {.Campo = "Ativo", .Titulo = "Ativo", .Largura = 5},
                {.Campo = "DescricaoMarca", .Titulo = "Marca", .Largura = 20}},
    .Eventos = {{"cdsProdutos", "BeforeOpen", R::AtribuiParametros}},
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      return AbreCadProdutos(Dono, Valores.empty() ? 0 : Valores[0], Valores.size() > 1 && Valores[1] != 0);
    },
};
